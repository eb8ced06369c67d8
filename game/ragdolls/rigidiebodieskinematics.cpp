/*
 * Starts a delayed routine on a tagged contact. The routine is a free function taking its owner,
 * bodies and delay, so other rigs can run it too.
 */
#include "game/ragdolls/rigidiebodieskinematics.h"

#include "engine/core/Scene.h"
#include "engine/physics/Collision.h"

namespace game {

void rigidiebodieskinematics::reflect(eng::Reflector& r) {
    r.field("enemy_rigidibodies", enemy_rigidibodies);
    r.field("spawn", spawn);
}

void rigidiebodieskinematics::onCollisionEnter(const eng::Collision& collision) {
    if (!collision.gameObject || !collision.gameObject->compareTag("Guns")) return;
    startRoutine(switchRigToPhysics(*this, enemy_rigidibodies, spawn, kRemoveAfter));
}

eng::Routine switchRigToPhysics(eng::Component& owner, std::vector<eng::Handle<eng::Rigidbody>> bodies,
                                eng::Handle<eng::GameObject> spawn, float removeAfter) {
    // The list was passed by value, so it survives this suspension; `owner` is a reference and
    // must still exist on resuming.
    co_await eng::Wait::realSeconds(0);
    for (const auto& h : bodies)
        if (eng::Rigidbody* rb = h.get()) rb->setKinematic(false);
    owner.scene().destroy(spawn, removeAfter);
}

}  // namespace game
