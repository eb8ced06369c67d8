/*
 * Trades a watched video for a hidden level button. start() prepares the ads, ShowAd() asks for
 * the video, and the result comes back later through HandleShowResult().
 */
#include "game/levels/unlockLevel.h"

#include "engine/core/GameObject.h"
#include "engine/services/Analytics.h"
#include "game/levels/RewardedVideo.h"
#include "game/monetization/AdsCommon.h"

namespace game {

void unlockLevel::reflect(eng::Reflector& r) {
    r.field("desertbutton", desertbutton);
    r.field("unlockbutton", unlockbutton);
    r.field("playerprogress", playerprogress);
    r.field("placementId", placementId);
    r.field("gameId", gameId);
    r.field("desertunlocked", desertunlocked);
    r.operation("ShowAd", this, &unlockLevel::ShowAd);
}

void unlockLevel::start() {
    // The identifier has to be settled before the ads are initialised with it.
    gameId = secondaryGameId(engine(), gameId);
    initialiseAds(engine(), gameId);
}

void unlockLevel::ShowAd() {
    // Member pointers let the shared helper work on this object's own pending flag and result
    // handler.
    showRewardedVideo(*this, placementId, &unlockLevel::videoPending_, &unlockLevel::HandleShowResult);
}

void unlockLevel::HandleShowResult(eng::ShowResult result) {
    // Leaves the offer button up, so the player can try again.
    if (result != eng::ShowResult::Finished) return;
    if (eng::Button* b = desertbutton.get()) b->gameObject().setActive(true);
    if (eng::Button* b = unlockbutton.get()) b->gameObject().setActive(false);
    eng::analytics(engine()).customEvent("desertunlocked", "desertunlocked", desertunlocked);
}

}  // namespace game
