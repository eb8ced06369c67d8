#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/services/AdTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace game {

// The slow-motion reward of the offer: a finished video closes the offer and runs the
// game at a time scale of 0.4, also into later scenes until something sets it again,
// and sends "v2slowmotionrewardcompleted". A skipped or failed video leaves the offer up.
class rewardbuttonslowmotion : public eng::ComponentOf<rewardbuttonslowmotion> {
public:
    static constexpr float kRewardScale = 0.4f;

    int slowmotionrewardcompleted = 0;  // the event's counter
    eng::Handle<eng::Button> nothanks;
    eng::Handle<eng::Button> rewardbuton;
    eng::Handle<eng::Button> rewardbuton2;
    eng::Handle<eng::Canvas> rewardcanvas;
    eng::Handle<eng::Button> adButton;  // not read
    std::string placementId = "rewardedVideo";
    std::string gameId;     // empty: the secondary game identifier
    bool testMode = false;  // not read: test mode is always off

    void reflect(eng::Reflector& r) override;
    void start() override;

    void ShowAd();
    void HandleShowResult(eng::ShowResult result);

private:
    bool videoPending_ = false;  // a second tap while a video runs asks for nothing
};

}  // namespace game
