/*
 * Bursts the object into its cells, either on a hard enough contact or through the bound
 * operation; both end in breakApart.
 */
#include "game/breakables/destruction_fracture.h"

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/breakables/Fracture.h"

namespace game {

void destruction_fracture::reflect(eng::Reflector& r) {
    r.field("cells", cells);
    r.field("full_object", full_object);
    r.field("magnitude", magnitude);
    r.operation("breakApart", this, &destruction_fracture::breakApart);
}

void destruction_fracture::onCollisionEnter(const eng::Collision& collision) {
    // The test is strict: at the default of 5, a contact at exactly 5 m/s leaves the object whole.
    if (collision.relativeVelocity.length() > static_cast<float>(magnitude)) breakApart();
}

void destruction_fracture::breakApart() {
    // Detached first, the cells fall freely once activated instead of following this object.
    fracture::freeChildren(gameObject());
    if (eng::GameObject* full = full_object.get()) {
        if (auto* mesh = full->getComponent<eng::MeshRenderer>()) mesh->setEnabled(false);
        if (auto* box = full->getComponent<eng::BoxCollider>()) box->setEnabled(false);
    }
    eng::Random& random = engine().random();
    fracture::activateCells(cells, [&](eng::Rigidbody* rb) {
        if (!rb) return;
        // The integer range leaves out its upper bound, hence the + 1: range(3, 9) draws 3 to 8.
        rb->mass = static_cast<float>(random.range(kMinCellMass, kMaxCellMass + 1));
        // Swept tests keep a fast cell from passing through thin geometry between two steps.
        rb->collisionDetectionMode = eng::CollisionDetectionMode::ContinuousDynamic;
    });
}

}  // namespace game
