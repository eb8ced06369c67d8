#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/services/AdTypes.h"

namespace game {

// An "unlock a ragdoll" button between two levels: a finished rewarded video unlocks the
// first ragdoll of the level roster ("ragdoll_reward_0" = 1), sets the time scale to 1
// and sends "new_rewardcompleted" with its counter (then counted up). Whatever the
// result, the next build index loads afterwards, forward whatever the direction of
// travel. It does not initialise the ad service: another component of its scene does.
class reward_man_ragdoll : public eng::ComponentOf<reward_man_ragdoll> {
public:
    static constexpr int kRewardSlot = 0;  // the slot the video unlocks

    std::string placementId = "rewardedVideo";
    std::string gameId;     // not read: the scene's other components initialise the service
    bool testMode = false;  // not read
    int new_rewardcompletedint = 0;
    int actual_scene_build = 0;
    int ragdoll_number = 0;                               // not read
    eng::Handle<eng::GameObject> ragdoll_spawner_script;  // not read

    void reflect(eng::Reflector& r) override;

    void ShowAd();
    void HandleShowResult(eng::ShowResult result);

private:
    bool waiting_ = false;
};

}  // namespace game
