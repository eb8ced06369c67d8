/*
 * Gives a rock a random mass between its two limits once, on awake; an object without a rigid body
 * draws no random number.
 */
#include "game/weapons/RockWeight.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void RockWeight::reflect(eng::Reflector& r) {
    r.field("minMass", minMass);
    r.field("maxMass", maxMass);
}

void RockWeight::awake() {
    if (auto* body = gameObject().getComponent<eng::Rigidbody>())
        body->mass = engine().random().range(minMass, maxMass);
}

}  // namespace game
