/*
 * The whole blast is worked out once, in start(). One overlap query fills two lists without
 * repeats, living enemies and rigidbodies; the first then takes damage and the second an impulse.
 */
#include "game/shooter/ExplosionDamage.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/shooter/EnemyHealth.h"

namespace game {

namespace {
// A null item is ignored, so colliders without a rigidbody need no check at the call.
template <class T>
void addOnce(std::vector<T*>& list, T* item) {
    if (item && std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}
}  // namespace

void ExplosionDamage::reflect(eng::Reflector& r) {
    r.field("radius", radius);
    r.field("damage", damage);
    r.field("force", force);
}

void ExplosionDamage::start() {
    const eng::Vec3 centre = transform().position();
    std::vector<EnemyHealth*> hurt;
    std::vector<eng::Rigidbody*> thrown;
    for (eng::Collider* c : eng::physics(*this).overlapSphere(centre, radius)) {
        // An enemy already dead takes no damage, yet its bodies still go into the throw list.
        if (EnemyHealth* h = c->getComponentInParent<EnemyHealth>(); h && !h->isdead) addOnce(hurt, h);
        addOnce(thrown, c->attachedRigidbody());
    }
    for (EnemyHealth* h : hurt) {
        h->TakeDamage(damage, centre);
        // Marks the death at once, so another explosion's isdead check passes this enemy over.
        if (h->currentHealth <= 0) h->isdead = true;
    }
    // After the damage, so that a dead enemy's bones are already dynamic.
    for (eng::Rigidbody* rb : thrown)
        if (!rb->isKinematic) rb->addExplosionForce(force, centre, radius, 0.5f, eng::ForceMode::Impulse);
}

}  // namespace game
