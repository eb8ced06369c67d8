#include "game/ragdolls/RestingRagdoll.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void RestingRagdoll::start() {
    for (eng::Rigidbody* body : gameObject().getComponentsInChildren<eng::Rigidbody>())
        if (!body->isKinematic) body->sleep();
}

}  // namespace game
