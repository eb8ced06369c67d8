/*
 * Runs a rewarded video and turns its result into an unlock and a scene change. `ShowAd` starts
 * the request, `HandleShowResult` receives the outcome, and the derived button supplies the unlock
 * through `grant`.
 */
#include "game/monetization/RagdollUnlockButton.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/monetization/AdsCommon.h"

namespace game {

void RagdollUnlockButton::reflectFields(eng::Reflector& r, std::string_view counterName, int& counter) {
    r.field("placementId", placementId);
    r.field("gameId", gameId);
    r.field("testMode", testMode);
    r.field(counterName, counter);
    r.field("actual_scene_build", actual_scene_build);
}

void RagdollUnlockButton::reflectOperations(eng::Reflector& r) {
    r.operation("ShowAd", this, &RagdollUnlockButton::ShowAd);
}

void RagdollUnlockButton::ShowAd() {
    showRewardedVideo(*this, placementId, &RagdollUnlockButton::waiting_, &RagdollUnlockButton::HandleShowResult);
}

void RagdollUnlockButton::HandleShowResult(eng::ShowResult result) {
    if (result == eng::ShowResult::Failed) return;  // the notice says so; he may try again
    // A skipped video passes this block by and goes straight to the load.
    if (result == eng::ShowResult::Finished) {
        grant();
        engine().time().setTimeScale(1);
    }
    // Read at the moment of leaving: on build index 6 this loads 7.
    actual_scene_build = scene().buildIndex();
    engine().loadScene(actual_scene_build + 1);
}

}  // namespace game
