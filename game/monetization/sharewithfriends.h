#pragma once

#include "engine/core/Component.h"

namespace game {

// The share screen of the level sequence. Sharing the game's video (once for good)
// unlocks reward ragdoll slot 1, sends "shared_with_friend" with its counter (then
// counted up), opens the share link and moves on: to build index 17 going forward, 15
// going back, whatever scene holds it. Once shared, the screen is skipped the same way as
// soon as it starts.
class sharewithfriends : public eng::ComponentOf<sharewithfriends> {
public:
    static constexpr int kForwardScene = 17;
    static constexpr int kBackScene = 15;

    int sharewithfriendesint = 0;

    void reflect(eng::Reflector& r) override;
    void start() override;

    void sharewithfriendes();
    // The screen's continue button: moves on the same way without sharing, so a player
    // who does not want to share is never held on the screen.
    void nothanks();

private:
    void skip();
};

}  // namespace game
