#include "game/levels/rewardbuttonnotime.h"

#include "engine/core/Engine.h"
#include "engine/services/Analytics.h"
#include "game/levels/RewardOffer.h"
#include "game/levels/RewardedVideo.h"
#include "game/monetization/AdsCommon.h"
#include "game/ragdolls/somadasmagnitudes.h"

namespace game {

void rewardbuttonnotime::reflect(eng::Reflector& r) {
    r.field("timelessreward", timelessreward);
    r.field("nothanks", nothanks);
    r.field("rewardbuton", rewardbuton);
    r.field("rewardbuton2", rewardbuton2);
    r.field("rewardcanvas", rewardcanvas);
    r.field("gamecontrolleeee", gamecontrolleeee);
    r.field("damagetext", damagetext);
    r.field("placementId", placementId);
    r.field("adButton", adButton);
    r.field("gameId", gameId);
    r.field("testMode", testMode);
    r.field("timertext", timertext);
    r.field("adsminutes", adsminutes);
    r.operation("ShowAd", this, &rewardbuttonnotime::ShowAd);
    r.operation("nothankyou", this, &rewardbuttonnotime::nothankyou);
}

void rewardbuttonnotime::start() {
    gameId = secondaryGameId(engine(), gameId);
    initialiseAds(engine(), gameId);
}

void rewardbuttonnotime::ShowAd() {
    showRewardedVideo(*this, placementId, &rewardbuttonnotime::videoPending_, &rewardbuttonnotime::HandleShowResult);
}

void rewardbuttonnotime::HandleShowResult(eng::ShowResult result) {
    if (result != eng::ShowResult::Finished) return;
    closeRewardOffer(rewardbuton, rewardbuton2, nothanks, rewardcanvas);
    if (eng::GameObject* ads = adsminutes.get()) ads->setActive(true);
    if (eng::GameObject* holder = gamecontrolleeee.get())
        if (auto* keeper = holder->getComponent<somadasmagnitudes>()) {
            keeper->timeleft = kNoLimit;
            if (eng::AudioSource* s = keeper->winaudiosource.get()) s->mute = true;
            keeper->invokebool = false;
        }
    if (eng::Text* t = timertext.get()) t->setEnabled(false);
    engine().time().setTimeScale(1);
    eng::analytics(engine()).customEvent("timelessreward", "timelessreward", timelessreward);
}

void rewardbuttonnotime::nothankyou() {
    if (eng::Canvas* c = rewardcanvas.get()) c->gameObject().setActive(false);
    engine().time().setTimeScale(1);
}

}  // namespace game
