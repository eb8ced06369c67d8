/*
 * Pushes the body in `rigid` along y when the input reports A; an empty handle makes it do
 * nothing.
 */
#include "game/player/moviment.h"

#include "engine/core/Engine.h"

namespace game {

void moviment::reflect(eng::Reflector& r) {
    r.field("rigid", rigid);
    r.field("force", force);
}

void moviment::update() {
    if (!engine().input().keyDown(eng::Key::A)) return;
    if (eng::Rigidbody* body = rigid.get()) body->addForce({0, force, 0});
}

}  // namespace game
