#pragma once

#include "engine/core/GameObject.h"
#include "game/monetization/RagdollUnlockButton.h"

namespace game {

// The man's unlock (see RagdollUnlockButton): a finished rewarded video unlocks the first
// ragdoll of the level roster ("ragdoll_reward_0" = 1) and sends "new_rewardcompleted"
// with its counter (then counted up).
class reward_man_ragdoll : public eng::ComponentOf<reward_man_ragdoll, RagdollUnlockButton> {
public:
    static constexpr int kRewardSlot = 0;  // the slot the video unlocks

    int new_rewardcompletedint = 0;
    int ragdoll_number = 0;                               // not read
    eng::Handle<eng::GameObject> ragdoll_spawner_script;  // not read

    void reflect(eng::Reflector& r) override;

protected:
    void grant() override;
};

}  // namespace game
