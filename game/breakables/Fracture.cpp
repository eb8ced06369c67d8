/*
 * Detaches an object's children so that switching it off leaves them active.
 */
#include "game/breakables/Fracture.h"

namespace game::fracture {

void freeChildren(eng::GameObject& object) { object.transform().detachChildren(); }

}  // namespace game::fracture
