/*
 * Hides its own object by build index: 5 and 23 hide it, 6 and 25 do not.
 */
#include "game/weapons/invisiblecannon.h"

#include "engine/core/Scene.h"

namespace game {

void invisiblecannon::start() {
    cannon = &gameObject();
    const int index = scene().buildIndex();
    if (index >= 5 && index <= 23 && index % 2 == 1) cannon->setActive(false);
}

}  // namespace game
