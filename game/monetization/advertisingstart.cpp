/*
 * Initialises the ad service on each enable, with the identifier that primaryGameId() picks from
 * the settings and `gameId`.
 */
#include "game/monetization/advertisingstart.h"

#include "game/monetization/AdsCommon.h"

namespace game {

void advertisingstart::reflect(eng::Reflector& r) {
    r.field("placementId", placementId);
    r.field("gameId", gameId);
    r.field("testMode", testMode);
}

void advertisingstart::onEnable() { initialiseAds(engine(), primaryGameId(engine(), gameId)); }

}  // namespace game
