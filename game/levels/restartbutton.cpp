/*
 * Destroys the objects tagged "Enemy" on clearbutton2 and keeps handles to that press's finds,
 * dropping those of the press before.
 */
#include "game/levels/restartbutton.h"

#include "engine/core/Scene.h"

namespace game {

void restartbutton::reflect(eng::Reflector& r) {
    r.field("enemyarray", enemyarray);
    r.operation("clearbutton2", this, &restartbutton::clearbutton2);
}

void restartbutton::clearbutton2() {
    enemyarray.clear();
    for (eng::GameObject* o : scene().findAllWithTag("Enemy")) {
        enemyarray.emplace_back(o);
        scene().destroy(*o);
    }
}

}  // namespace game
