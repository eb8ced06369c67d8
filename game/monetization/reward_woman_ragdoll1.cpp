#include "game/monetization/reward_woman_ragdoll1.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/services/Preferences.h"
#include "game/SavedKeys.h"
#include "game/monetization/AdsCommon.h"

namespace game {

void reward_woman_ragdoll1::reflect(eng::Reflector& r) {
    r.field("placementId", placementId);
    r.field("gameId", gameId);
    r.field("testMode", testMode);
    r.field("woman_rewardcompletedint", woman_rewardcompletedint);
    r.field("actual_scene_build", actual_scene_build);
    r.field("ragdoll_instantiate_script", ragdoll_instantiate_script);
    r.operation("ShowAd", this, &reward_woman_ragdoll1::ShowAd);
}

void reward_woman_ragdoll1::ShowAd() {
    showRewardedVideo(*this, placementId, &reward_woman_ragdoll1::waiting_, &reward_woman_ragdoll1::HandleShowResult);
}

void reward_woman_ragdoll1::HandleShowResult(eng::ShowResult result) {
    if (result == eng::ShowResult::Finished) {
        eng::Preferences& store = eng::prefs(engine());
        set(store, kRagdollWoman, 1);
        set(store, kRagdollCharacter, kWomanCharacter);
        // The screen promises her to the ragdoll thrower, which reads only her slot: the
        // flags above alone are read by nothing.
        set(store, kRagdollRewards[kRewardSlot], 1);
        bool allSlots = true;
        for (SavedKey<int> slot : kRagdollRewards) allSlots = allSlots && get(store, slot, 0) == 1;
        if (allSlots) set(store, kAllRewardsCompleted, 1);
        engine().time().setTimeScale(1);
        sendCounted(engine(), "woman_rewardcompleted", "woman_rewardcompleted", woman_rewardcompletedint);
    }
    actual_scene_build = scene().buildIndex();
    engine().loadScene(actual_scene_build + 1);
}

}  // namespace game
