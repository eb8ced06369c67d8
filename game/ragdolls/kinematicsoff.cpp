#include "game/ragdolls/kinematicsoff.h"

#include "game/ragdolls/rigidiebodieskinematics.h"
#include "game/shooter/EnemyHealth.h"

namespace game {

void kinematicsoff::reflect(eng::Reflector& r) {
    r.field("enemy_rigidibodies", enemy_rigidibodies);
    r.field("spawn", spawn);
    r.field("Currenthealth", Currenthealth);
}

void kinematicsoff::start() {
    // The health sets its own value when it starts, which may come after this; the copy
    // is refreshed every frame, so the order does not matter.
    if (EnemyHealth* health = getComponentInParent<EnemyHealth>()) Currenthealth = health->currentHealth;
}

void kinematicsoff::update() {
    EnemyHealth* health = getComponentInParent<EnemyHealth>();
    if (!health || !health->started() || switched_) return;
    Currenthealth = health->currentHealth;
    if (Currenthealth > 0) return;
    switched_ = true;
    startRoutine(switchRigToPhysics(*this, enemy_rigidibodies, spawn, rigidiebodieskinematics::kRemoveAfter));
}

}  // namespace game
