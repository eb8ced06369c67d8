#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/services/AdTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace game {

// What the two reward buttons of a timed scene's offer share (`rewardbuttonslowmotion`
// and `rewardbuttonnotime`): when the scene starts the ad service is initialised with
// `gameId`; `ShowAd` asks for the rewarded video `placementId` (a second tap while one
// runs asks for nothing); a finished video takes the offer down (both reward buttons,
// no thanks and the offer's canvas go inactive) and grants the button's own reward. A
// skipped or failed video leaves the offer up and changes nothing.
class RewardOfferButton : public eng::Component {
public:
    eng::Handle<eng::Button> nothanks;
    eng::Handle<eng::Button> rewardbuton;
    eng::Handle<eng::Button> rewardbuton2;
    eng::Handle<eng::Canvas> rewardcanvas;
    eng::Handle<eng::Button> adButton;  // not read
    std::string placementId = "rewardedVideo";
    std::string gameId;     // empty: the secondary game identifier
    bool testMode = false;  // not read: test mode is always off

    void start() override;

    void ShowAd();
    void HandleShowResult(eng::ShowResult result);

protected:
    RewardOfferButton() = default;
    RewardOfferButton(const RewardOfferButton&) = default;
    // The shared fields, in the order both buttons list them, and `ShowAd`.
    void reflectFields(eng::Reflector& r);
    // The button's reward, after a finished video has taken the offer down.
    virtual void grant() = 0;

private:
    bool videoPending_ = false;
};

}  // namespace game
