/*
 * Fills in what the shared unlock button leaves to each ragdoll: its own reflected fields and the
 * grant.
 */
#include "game/monetization/reward_man_ragdoll.h"

#include "engine/core/Engine.h"
#include "engine/services/Preferences.h"
#include "game/SavedKeys.h"
#include "game/monetization/AdsCommon.h"

namespace game {

void reward_man_ragdoll::reflect(eng::Reflector& r) {
    reflectFields(r, "new_rewardcompletedint", new_rewardcompletedint);
    r.field("ragdoll_number", ragdoll_number);
    r.field("ragdoll_spawner_script", ragdoll_spawner_script);
    reflectOperations(r);
}

// A repeated grant writes the same 1 to the slot again, yet still sends an event with the next
// counter value.
void reward_man_ragdoll::grant() {
    set(eng::prefs(engine()), kRagdollRewards[kRewardSlot], 1);
    sendCounted(engine(), "new_rewardcompleted", "new_rewardcompleted", new_rewardcompletedint);
}

}  // namespace game
