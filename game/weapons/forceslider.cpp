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

void forceslider::start() {
    slidertoappear = getComponent<eng::Slider>();
    // The slider opens on the stored level rather than wherever it was laid out, so that
    // it never shows one level while the missile has another.
    if (eng::Slider* s = slidertoappear.get())
        s->setValueWithoutNotify(static_cast<float>(get(eng::prefs(engine()), kMissileLevel, 1)));
}

void forceslider::movesliderforce() {
    // The slider may notify before this component started (a value restored by another
    // component's start); look it up then rather than drop the move.
    if (!slidertoappear) slidertoappear = getComponent<eng::Slider>();
    eng::Slider* s = slidertoappear.get();
    if (!s) return;
    set(eng::prefs(engine()), kMissileLevel, eng::roundToEven(s->value()));
}

}  // namespace game
