#include "game/monetization/reward_man_ragdoll.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/services/Preferences.h"
#include "game/SavedKeys.h"
#include "game/monetization/AdsCommon.h"

namespace game {

void reward_man_ragdoll::reflect(eng::Reflector& r) {
    r.field("placementId", placementId);
    r.field("gameId", gameId);
    r.field("testMode", testMode);
    r.field("new_rewardcompletedint", new_rewardcompletedint);
    r.field("actual_scene_build", actual_scene_build);
    r.field("ragdoll_number", ragdoll_number);
    r.field("ragdoll_spawner_script", ragdoll_spawner_script);
    r.operation("ShowAd", this, &reward_man_ragdoll::ShowAd);
}

void reward_man_ragdoll::ShowAd() {
    showRewardedVideo(*this, placementId, &reward_man_ragdoll::waiting_, &reward_man_ragdoll::HandleShowResult);
}

void reward_man_ragdoll::HandleShowResult(eng::ShowResult result) {
    if (result == eng::ShowResult::Finished) {
        set(eng::prefs(engine()), kRagdollRewards[kRewardSlot], 1);
        engine().time().setTimeScale(1);
        sendCounted(engine(), "new_rewardcompleted", "new_rewardcompleted", new_rewardcompletedint);
    }
    actual_scene_build = scene().buildIndex();
    engine().loadScene(actual_scene_build + 1);
}

}  // namespace game
