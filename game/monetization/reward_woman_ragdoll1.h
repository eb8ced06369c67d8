#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/services/AdTypes.h"

namespace game {

// An "unlock the woman" button between two levels: a finished rewarded video unlocks the
// woman for the ragdoll thrower ("ragdoll_woman" = 1, "ragdoll_character" = 5, and her
// thrower slot "ragdoll_reward_2", which is what the thrower reads), sets the time scale to 1 and sends
// "woman_rewardcompleted" with its counter (then counted up). "allrewardscompleted", which makes every level roster
// skip its unlock offers for good, is set only once all eleven roster slots
// ("ragdoll_reward_0" to "ragdoll_reward_10") are unlocked. Whatever the result, the next
// build index loads afterwards. It does not initialise the ad service.
class reward_woman_ragdoll1 : public eng::ComponentOf<reward_woman_ragdoll1> {
public:
    static constexpr int kWomanCharacter = 5;
    // The thrower offers ragdoll k + 3 once slot k is unlocked.
    static constexpr int kRewardSlot = kWomanCharacter - 3;

    std::string placementId = "rewardedVideo";
    std::string gameId;     // not read
    bool testMode = false;  // not read
    int woman_rewardcompletedint = 0;
    int actual_scene_build = 0;
    eng::Handle<eng::GameObject> ragdoll_instantiate_script;  // not read

    void reflect(eng::Reflector& r) override;

    void ShowAd();
    void HandleShowResult(eng::ShowResult result);

private:
    bool waiting_ = false;
};

}  // namespace game
