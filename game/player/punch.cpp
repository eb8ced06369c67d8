/*
 * Keeps `direction` pointing from this object to the target and turns key presses into a push or a
 * scene load.
 */
#include "game/player/punch.h"

#include "engine/core/Engine.h"

namespace game {

void punch::reflect(eng::Reflector& r) {
    r.field("hand_rigidbody", hand_rigidbody);
    r.field("force", force);
    r.field("target", target);
    r.field("direction", direction);
}

void punch::update() {
    eng::Input& input = engine().input();
    eng::GameObject* to = target.get();
    // Kept at full length here; the push normalises it, so distance does not change the strength:
    // (3, 0, 4) with force 10 gives (6, 0, 8).
    if (to) direction = to->transform().position() - transform().position();
    if (input.keyDown(eng::Key::D) && to)
        if (eng::Rigidbody* hand = hand_rigidbody.get())
            hand->addForceAtPosition(direction.normalized() * force, to->transform().position());
    if (input.keyDown(eng::Key::R)) engine().loadScene(0);
}

}  // namespace game
