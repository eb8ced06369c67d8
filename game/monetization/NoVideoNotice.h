#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace eng {
class Scene;
}

namespace game {

// The line that tells the player a reward button found no video to show (an offline
// phone, no fill), or that the video it started could not play: without it such a press
// did nothing a player could see (or moved him on with nothing), and the player could not
// tell a dead button from a missing advert. Each press shows it afresh for `kSeconds` of
// real time (the screens between levels run with time stopped); the button works as soon
// as a video is ready again.
//
// The scene's first need of it makes it: a canvas above every other with a dark plate
// low on the screen, clear of the advert banner.
class NoVideoNotice : public eng::ComponentOf<NoVideoNotice> {
public:
    static constexpr float kSeconds = 2.5f;
    static constexpr std::string_view kText = "No video right now - try again in a moment";
    static constexpr std::string_view kFailedText = "The video could not play - try again in a moment";

    eng::Handle<eng::GameObject> plate;  // the plate with the line, shown while `left` > 0
    eng::Handle<eng::Text> line;
    float left = 0;  // real seconds it stays up

    void reflect(eng::Reflector& r) override;
    void update() override;

    // Shows the scene's notice with `text`, made on first use.
    static NoVideoNotice& show(eng::Scene& scene, std::string_view text = kText);
};

}  // namespace game
