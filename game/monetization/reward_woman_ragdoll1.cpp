#include "game/monetization/reward_woman_ragdoll1.h"

#include "engine/core/Engine.h"
#include "engine/services/Preferences.h"
#include "game/SavedKeys.h"
#include "game/monetization/AdsCommon.h"

namespace game {

void reward_woman_ragdoll1::reflect(eng::Reflector& r) {
    reflectFields(r, "woman_rewardcompletedint", woman_rewardcompletedint);
    r.field("ragdoll_instantiate_script", ragdoll_instantiate_script);
    reflectOperations(r);
}

void reward_woman_ragdoll1::grant() {
    eng::Preferences& store = eng::prefs(engine());
    set(store, kRagdollWoman, 1);
    set(store, kRagdollCharacter, kWomanCharacter);
    // The screen promises her to the ragdoll thrower, which reads only her slot: the flags
    // above alone are read by nothing.
    set(store, kRagdollRewards[kRewardSlot], 1);
    bool allSlots = true;
    for (SavedKey<int> slot : kRagdollRewards) allSlots = allSlots && get(store, slot, 0) == 1;
    if (allSlots) set(store, kAllRewardsCompleted, 1);
    sendCounted(engine(), "woman_rewardcompleted", "woman_rewardcompleted", woman_rewardcompletedint);
}

}  // namespace game
