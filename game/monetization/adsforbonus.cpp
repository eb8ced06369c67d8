/*
 * Adds up scaled frame time and requests an advert each time the sum reaches the period.
 */
#include "game/monetization/adsforbonus.h"

#include "engine/core/Engine.h"
#include "engine/services/AdService.h"

namespace game {

void adsforbonus::reflect(eng::Reflector& r) { r.field("timeleft", timeleft); }

void adsforbonus::update() {
    eng::Time& time = engine().time();
    timeleft += time.deltaTime();
    if (timeleft < kPeriod) return;
    const float scale = time.timeScale();
    time.setTimeScale(0);
    eng::ads(engine()).show();
    time.setTimeScale(scale);
    // Restarting from zero drops the overshoot: a sum of 60.02 does not carry 0.02 over.
    timeleft = 0;
}

}  // namespace game
