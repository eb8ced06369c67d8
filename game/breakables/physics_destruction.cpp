/*
 * Decides on each contact whether the prop breaks, by its own speed first and by the other side's
 * tag second, and swaps the intact object for its loose cells. The body found at the start feeds
 * the speed test alone; the break itself works from the linked handles and skips those that are
 * empty.
 */
#include "game/breakables/physics_destruction.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collision.h"
#include "game/breakables/Fracture.h"

namespace game {

void physics_destruction::reflect(eng::Reflector& r) {
    r.field("object_ok", object_ok);
    r.field("object_ok_meshcolliders", object_ok_meshcolliders);
    r.field("object_ok_boxcolliders", object_ok_boxcolliders);
    r.field("object_cell_fractures", object_cell_fractures);
    r.field("cubeaudio", cubeaudio);
    r.field("object_rb", object_rb);
    r.field("collisionmagnitude", collisionmagnitude);
    r.field("headtrigger_collider", headtrigger_collider);
    r.operation("breakApart", this, &physics_destruction::breakApart);
}

void physics_destruction::start() { object_rb = getComponent<eng::Rigidbody>(); }

void physics_destruction::onCollisionEnter(const eng::Collision& collision) {
    const eng::Rigidbody* own = object_rb.get();
    // Without a body the speed counts as 0, which leaves the tags to decide for any positive
    // threshold.
    const float v = own ? own->speed() : 0;
    bool breaks = v >= collisionmagnitude;
    // At the default threshold of 1, a crate moving at 0.4 m/s still breaks on touching "Ammo",
    // but not if the crate is tagged "Low".
    if (!breaks && !gameObject().compareTag("Low") && collision.gameObject) {
        const eng::GameObject& other = *collision.gameObject;
        breaks = other.compareTag("Ammo") || other.compareTag("Enemy") || other.compareTag("Back");
    }
    if (breaks) breakApart();
}

void physics_destruction::breakApart() {
    if (eng::Collider* head = headtrigger_collider.get()) head->setEnabled(false);
    if (eng::GameObject* ok = object_ok.get()) {
        // This has to precede the switch-off: children of an inactive object stay inactive in the
        // scene, so the cells could not appear.
        fracture::freeChildren(*ok);
        ok->setActive(false);
    }
    // Switching off the intact object does not reach colliders on other objects, such as children
    // just freed, so the listed ones are disabled one by one.
    for (const auto& c : object_ok_meshcolliders)
        if (eng::MeshCollider* m = c.get()) m->setEnabled(false);
    for (const auto& c : object_ok_boxcolliders)
        if (eng::BoxCollider* b = c.get()) b->setEnabled(false);
    eng::Random& random = engine().random();
    fracture::activateCells(object_cell_fractures, [&](eng::Rigidbody* rb) {
        if (!rb) return;
        rb->angularDrag = 0;
        rb->drag = 0;
        rb->collisionDetectionMode = eng::CollisionDetectionMode::ContinuousDynamic;
        rb->mass = random.range(kMinCellMass, kMaxCellMass);
    });
    if (eng::AudioSource* audio = cubeaudio.get()) {
        // Set before play() so the sound starts at the drawn pitch.
        audio->pitch = random.range(kMinPitch, kMaxPitch);
        audio->play();
    }
}

}  // namespace game
