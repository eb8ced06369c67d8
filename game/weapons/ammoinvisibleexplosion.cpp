#include "game/weapons/ammoinvisibleexplosion.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void ammoinvisibleexplosion::onCollisionEnter(const eng::Collision&) {
    const eng::Vec3 centre = transform().position();
    for (eng::Collider* collider : eng::physics(*this).overlapSphere(centre, explosion_radius)) {
        eng::GameObject& object = collider->gameObject();
        if (eng::Rigidbody* body = object.getComponent<eng::Rigidbody>())
            body->setVelocity((object.transform().position() - centre).normalized() * explosionforce);
    }
}

}  // namespace game
