/*
 * Turns the caption on before the wait starts, so it stays readable for the whole delay until the
 * active scene is reloaded.
 */
#include "game/levels/LoseTouch.h"

#include "engine/core/GameObject.h"
#include "game/levels/SceneSteps.h"

namespace game {

void LoseTouch::reflect(eng::Reflector& r) {
    r.field("actualscene", actualscene);
    r.field("losttext", losttext);
}

eng::Routine LoseTouch::reloadLater() {
    if (eng::Text* t = losttext.get()) t->gameObject().setActive(true);
    co_await eng::Wait::seconds(kDelay);
    reloadScene(engine());
}

}  // namespace game
