#include "game/levels/TargetClock.h"

#include <algorithm>

#include "game/ragdolls/ShownNumber.h"

namespace game {

void TargetClock::reflect(eng::Reflector& r) {
    r.field("target", target);
    r.field("text", text);
}

void TargetClock::lateUpdate() {
    sliderunlock* t = target.get();
    eng::Text* shown = text.get();
    if (!t || !shown) return;
    shown->text = "TIME " + shownNumber(std::max(t->timeleft, 0.f));
}

}  // namespace game
