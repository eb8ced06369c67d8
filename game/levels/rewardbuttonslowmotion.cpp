/*
 * Fills in the payout step of the shared offer button: grant() only changes the engine's time
 * scale and sends one event, and touches no scene object.
 */
#include "game/levels/rewardbuttonslowmotion.h"

#include "engine/core/Engine.h"
#include "engine/services/Analytics.h"

namespace game {

void rewardbuttonslowmotion::reflect(eng::Reflector& r) {
    r.field("slowmotionrewardcompleted", slowmotionrewardcompleted);
    reflectFields(r);
}

void rewardbuttonslowmotion::grant() {
    engine().time().setTimeScale(kRewardScale);
    eng::analytics(engine()).customEvent("v2slowmotionrewardcompleted", "v2slowmotionrewardcompleted",
                                         slowmotionrewardcompleted);
}

}  // namespace game
