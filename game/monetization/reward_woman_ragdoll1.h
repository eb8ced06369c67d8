#pragma once

#include "engine/core/GameObject.h"
#include "game/monetization/RagdollUnlockButton.h"

namespace game {

// The woman's unlock (see RagdollUnlockButton): a finished rewarded video unlocks the
// woman for the ragdoll thrower ("ragdoll_woman" = 1, "ragdoll_character" = 5, and her
// thrower slot "ragdoll_reward_2", which is what the thrower reads) and sends
// "woman_rewardcompleted" with its counter (then counted up). "allrewardscompleted",
// which makes every level roster skip its unlock offers for good, is set only once all
// eleven roster slots ("ragdoll_reward_0" to "ragdoll_reward_10") are unlocked.
class reward_woman_ragdoll1 : public eng::ComponentOf<reward_woman_ragdoll1, RagdollUnlockButton> {
public:
    static constexpr int kWomanCharacter = 5;
    // The thrower offers ragdoll k + 3 once slot k is unlocked.
    static constexpr int kRewardSlot = kWomanCharacter - 3;

    int woman_rewardcompletedint = 0;
    eng::Handle<eng::GameObject> ragdoll_instantiate_script;  // not read

    void reflect(eng::Reflector& r) override;

protected:
    void grant() override;
};

}  // namespace game
