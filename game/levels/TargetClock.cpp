#include "game/levels/TargetClock.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

void TargetClock::reflect(eng::Reflector& r) {
    r.field("target", target);
    r.field("text", text);
}

void TargetClock::lateUpdate() {
    sliderunlock* t = target.get();
    eng::Text* shown = text.get();
    if (!t || !shown) return;
    // Whole seconds rounded up: the clock reads 0 only once the time is up, as the
    // target's "time is up" caption comes, never for the last half second before it.
    shown->text = "TIME " + std::to_string(static_cast<int>(std::ceil(std::max(t->timeleft, 0.f))));
}

}  // namespace game
