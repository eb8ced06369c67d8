/*
 * Holds two opposite components: one polls in a routine until a banner can be shown, the other
 * hides the banner as soon as it starts. They share no fields and meet only in the ad service.
 */
#include "game/monetization/bannerscript.h"

#include "engine/core/Engine.h"
#include "engine/services/AdService.h"
#include "engine/time/Wait.h"

namespace game {

void bannerscript::reflect(eng::Reflector& r) {
    r.field("bannerPlacement", bannerPlacement);
    r.field("testMode", testMode);
    r.field("gameID", gameID);
}

void bannerscript::start() { startRoutine(ShowBannerWhenReady(), "ShowBannerWhenReady"); }

// Readiness is tested before the first pause, so a banner that is already loaded appears without
// the 0.2 s wait.
eng::Routine bannerscript::ShowBannerWhenReady() {
    eng::AdService& service = eng::ads(engine());
    while (!service.isReady(eng::AdService::kBanner)) co_await eng::Wait::seconds(kPollPeriod);
    service.showBanner(bannerPlacement);
}

void bannerscriptnoshow::reflect(eng::Reflector& r) {
    r.field("bannerPlacement", bannerPlacement);
    r.field("testMode", testMode);
    r.field("gameID", gameID);
}

void bannerscriptnoshow::start() { eng::ads(engine()).hideBanner(true); }

}  // namespace game
