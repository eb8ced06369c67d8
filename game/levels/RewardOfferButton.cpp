/*
 * Carries an offer from scene start to reward: the game identifier is resolved and the ads
 * initialised, a tap passes the pending flag and result handler to the shared video helper, and a
 * finished video closes the offer before the derived class grants its reward.
 */
#include "game/levels/RewardOfferButton.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/levels/RewardedVideo.h"
#include "game/monetization/AdsCommon.h"

namespace game {

void RewardOfferButton::reflectFields(eng::Reflector& r) {
    r.field("nothanks", nothanks);
    r.field("rewardbuton", rewardbuton);
    r.field("rewardbuton2", rewardbuton2);
    r.field("rewardcanvas", rewardcanvas);
    r.field("adButton", adButton);
    r.field("placementId", placementId);
    r.field("gameId", gameId);
    r.field("testMode", testMode);
    r.operation("ShowAd", this, &RewardOfferButton::ShowAd);
}

void RewardOfferButton::start() {
    // The resolved identifier is written back to the field, which therefore no longer reads empty
    // when the settings supply one.
    gameId = secondaryGameId(engine(), gameId);
    initialiseAds(engine(), gameId);
}

void RewardOfferButton::ShowAd() {
    showRewardedVideo(*this, placementId, &RewardOfferButton::videoPending_, &RewardOfferButton::HandleShowResult);
}

void RewardOfferButton::HandleShowResult(eng::ShowResult result) {
    if (result != eng::ShowResult::Finished) return;
    for (const eng::Handle<eng::Button>* b : {&rewardbuton, &rewardbuton2, &nothanks})
        if (eng::Button* button = b->get()) button->gameObject().setActive(false);
    if (eng::Canvas* c = rewardcanvas.get()) c->gameObject().setActive(false);
    grant();
}

}  // namespace game
