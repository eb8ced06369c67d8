/*
 * Lists the grenade launcher's fields, its own placed between the shared ones.
 */
#include "game/weapons/cliquegranada.h"

namespace game {

void cliquegranada::reflect(eng::Reflector& r) {
    reflectHead(r);
    r.field("throwSpeed", throwSpeed);
    r.field("maincamera", maincamera);
    reflectTail(r);
}

}  // namespace game
