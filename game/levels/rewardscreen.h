#pragma once

#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// The reward offer at the start of a timed scene: from build index 6 on the game starts
// paused (time scale 0) with the two reward buttons and the no-thanks button up; earlier
// scenes run at once and show nothing. No thanks hides the offer and lets time run.
class rewardscreen : public eng::ComponentOf<rewardscreen> {
public:
    static constexpr int kFirstOfferLevel = 6;

    eng::Handle<eng::Image> nothanks;
    eng::Handle<eng::Text> nothankstext;
    eng::Handle<eng::Image> rewardbuton;
    eng::Handle<eng::Image> rewardbuton2;
    eng::Handle<eng::Camera> maincamera;  // not read

    void reflect(eng::Reflector& r) override;
    void start() override;

    void nothankyou();

private:
    void showOffer(bool on);
};

}  // namespace game
