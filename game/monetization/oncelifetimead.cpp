/*
 * Runs one routine that waits for an advert, shows it if it can, and then loads the next scene.
 * Each way out of the routine ends in that load, with or without an advert. start() and ShowAd()
 * both launch it under the same name, which is what lets ShowAd() detect a running one.
 */
#include "game/monetization/oncelifetimead.h"

#include "engine/core/Engine.h"
#include "engine/time/Wait.h"
#include "game/monetization/AdsCommon.h"

namespace game {

void oncelifetimead::reflect(eng::Reflector& r) {
    r.field("placementId", placementId);
    r.field("gameId", gameId);
    r.field("testMode", testMode);
    r.field("once_ad", once_ad);
    r.field("nothanksbutton", nothanksbutton);
    r.field("giveupseconds", giveupseconds);
    r.operation("ShowAd", this, &oncelifetimead::ShowAd);
}

void oncelifetimead::start() {
    initialiseAds(engine(), primaryGameId(engine(), gameId));
    startRoutine(ShowAdWhenReady(), "ShowAdWhenReady");
}

void oncelifetimead::ShowAd() {
    if (shown_ || isRunning("ShowAdWhenReady")) return;
    startRoutine(ShowAdWhenReady(), "ShowAdWhenReady");
}

eng::Routine oncelifetimead::ShowAdWhenReady() {
    co_await eng::Wait::seconds(kStartDelay);
    eng::AdService& service = eng::ads(engine());
    // Polled in real time, so that a paused game gives up as surely as a running one.
    const double since = engine().time().unscaledTime();
    while (!service.isReady(placementId)) {
        // Readiness is tested before the time limit, so an advert that becomes ready at the last
        // poll is still shown. With a limit of 5 and polls 0.25 s apart, about twenty polls fit.
        if (engine().time().unscaledTime() - since >= giveupseconds) {
            engine().loadScene(kNextScene);
            co_return;
        }
        co_await eng::Wait::realSeconds(kPollPeriod);
    }
    std::optional<eng::AdContent> content = service.content(placementId);
    if (!content || !content->isVideo()) {
        engine().loadScene(kNextScene);
        co_return;
    }
    service.show(*content);
    // Once set, this keeps ShowAd() from starting a second round after the routine has ended.
    shown_ = true;
    sendCounted(engine(), "once_ad", "once_ad", once_ad);
    co_await eng::Wait::seconds(kLoadDelay);
    engine().loadScene(kNextScene);
}

}  // namespace game
