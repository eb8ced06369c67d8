#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/services/AdTypes.h"

namespace game {

// What the two "unlock a ragdoll" buttons between two levels share (`reward_man_ragdoll`
// and `reward_woman_ragdoll1`): `ShowAd` asks for the rewarded video `placementId` (a
// second tap while one runs asks for nothing); a finished video grants the button's own
// unlock and sets the time scale to 1. A finished or skipped video then loads the next
// build index, forward whatever the direction of travel; one that failed to play leaves
// the player on the screen with the notice that says so, to try again. Neither initialises the ad
// service: another component of their scene does.
class RagdollUnlockButton : public eng::Component {
public:
    std::string placementId = "rewardedVideo";
    std::string gameId;     // not read: the scene's other components initialise the service
    bool testMode = false;  // not read
    int actual_scene_build = 0;

    void ShowAd();
    void HandleShowResult(eng::ShowResult result);

protected:
    RagdollUnlockButton() = default;
    RagdollUnlockButton(const RagdollUnlockButton&) = default;
    // The shared fields in the order both buttons list them, with the button's own event
    // counter between `testMode` and `actual_scene_build`.
    void reflectFields(eng::Reflector& r, std::string_view counterName, int& counter);
    // `ShowAd`, listed after the button's own fields.
    void reflectOperations(eng::Reflector& r);
    // The button's unlock and its completion event, after a finished video.
    virtual void grant() = 0;

private:
    bool waiting_ = false;
};

}  // namespace game
