#include "game/breakables/cube_destroy_trigger.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/breakables/Fracture.h"

namespace game {

void cube_destroy_trigger::reflect(eng::Reflector& r) {
    r.field("object_ok", object_ok);
    r.field("cube_ok_collider", cube_ok_collider);
    r.field("cubefractures", cubefractures);
    r.field("cuberb", cuberb);
    r.field("collisionmagnitude", collisionmagnitude);
}

void cube_destroy_trigger::start() { cuberb = getComponent<eng::Rigidbody>(); }

void cube_destroy_trigger::onCollisionEnter(const eng::Collision&) {
    const eng::Rigidbody* own = cuberb.get();
    if (own && own->speed() >= collisionmagnitude) breakCube(true);
}

void cube_destroy_trigger::onTriggerEnter(eng::Collider& other) {
    // The projectile's tag sits on its body's object, or on the collider's own object
    // when it has no body. The cube's own colliders lie inside its trigger: a cube
    // tagged "Ammo" would otherwise break itself the moment it appears.
    const eng::Rigidbody* body = other.attachedRigidbody();
    if (&other.gameObject() == &gameObject() || (body && body == cuberb.get())) return;
    const eng::GameObject& struck = body ? body->gameObject() : other.gameObject();
    if (struck.compareTag("Ammo") || other.gameObject().compareTag("Ammo")) breakCube(false);
}

void cube_destroy_trigger::breakCube(bool newMasses) {
    if (eng::GameObject* ok = object_ok.get()) {
        fracture::freeChildren(*ok);
        ok->setActive(false);
    }
    if (eng::BoxCollider* c = cube_ok_collider.get()) c->setEnabled(false);
    eng::Random& random = engine().random();
    fracture::activateCells(cubefractures, [&](eng::Rigidbody* rb) {
        if (rb && newMasses) rb->mass = random.range(kMinCellMass, kMaxCellMass);
    });
}

}  // namespace game
