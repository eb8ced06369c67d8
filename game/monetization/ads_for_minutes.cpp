/*
 * Counts a timer down in update() while a polling routine waits for the moment to show one video
 * advert. start() initialises the ad service before ShowAd() launches the routine; the two sides
 * share only `timeout`, which update() lowers and the routine tests.
 */
#include "game/monetization/ads_for_minutes.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/time/Wait.h"
#include "game/monetization/AdsCommon.h"

namespace game {

void ads_for_minutes::reflect(eng::Reflector& r) {
    r.field("placementId", placementId);
    r.field("gameId", gameId);
    r.field("testMode", testMode);
    r.field("imagead", imagead);
    r.field("timeout", timeout);
    r.operation("ShowAd", this, &ads_for_minutes::ShowAd);
}

void ads_for_minutes::start() {
    initialiseAds(engine(), secondaryGameId(engine(), gameId));
    ShowAd();
}

void ads_for_minutes::ShowAd() {
    if (!isRunning("Showadsdelayed")) startRoutine(Showadsdelayed(), "Showadsdelayed");
}

void ads_for_minutes::update() { timeout -= engine().time().deltaTime(); }

eng::Routine ads_for_minutes::Showadsdelayed() {
    co_await eng::Wait::seconds(kCheckDelay);
    eng::AdService& service = eng::ads(engine());
    for (;;) {
        // A frame with zero delta is passed over even when the timer has run out, so no advert
        // opens over a paused game.
        if (engine().time().deltaTime() > 0 && timeout <= 0 && service.isReady(placementId)) {
            if (std::optional<eng::AdContent> c = service.content(placementId); c && c->isVideo()) {
                service.show(*c);
                gameObject().setActive(false);
                co_return;
            }
        }
        co_await eng::Wait::frame();
    }
}

}  // namespace game
