#include "game/levels/LoseTouch.h"

#include "game/levels/SceneSteps.h"

namespace game {

void LoseTouch::reflect(eng::Reflector& r) { r.field("actualscene", actualscene); }

eng::Routine LoseTouch::reloadLater() {
    co_await eng::Wait::seconds(kDelay);
    reloadScene(engine());
}

}  // namespace game
