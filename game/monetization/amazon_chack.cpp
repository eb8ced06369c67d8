/*
 * Sends one event at scene start, using the reflected field as its value and changing nothing.
 */
#include "game/monetization/amazon_chack.h"

#include "game/monetization/AdsCommon.h"

namespace game {

void amazon_chack::reflect(eng::Reflector& r) { r.field("amazoncheck", amazoncheck); }

void amazon_chack::start() { sendEvent(engine(), "amazoncheck", "amazoncheck", amazoncheck); }

}  // namespace game
