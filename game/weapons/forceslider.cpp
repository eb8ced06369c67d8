#include "game/weapons/forceslider.h"

#include "engine/core/Engine.h"
#include "engine/math/MathUtil.h"
#include "engine/services/Preferences.h"
#include "game/SavedKeys.h"

namespace game {

void forceslider::reflect(eng::Reflector& r) {
    r.field("slidertoappear", slidertoappear);
    r.operation("movesliderforce", this, &forceslider::movesliderforce);
}

void forceslider::start() { slidertoappear = getComponent<eng::Slider>(); }

void forceslider::movesliderforce() {
    // The slider may notify before this component started (a value restored by another
    // component's start); look it up then rather than drop the move.
    if (!slidertoappear) slidertoappear = getComponent<eng::Slider>();
    eng::Slider* s = slidertoappear.get();
    if (!s) return;
    set(eng::prefs(engine()), kMissileLevel, eng::roundToEven(s->value()));
}

}  // namespace game
