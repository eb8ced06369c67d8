/*
 * Records the built pose of each body, then on every fixed step runs two timers, one for being
 * outside the area and one for lying unseen away from home. When either reaches its limit, the
 * object is destroyed for the respawner to replace or its remaining bodies go back to their poses.
 * After a whole body is put back, the checks pause until it has been sent to sleep.
 */
#include "game/levels/StayInPlay.h"

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "game/levels/RespawnLost.h"

namespace game {

void StayInPlay::reflect(eng::Reflector& r) {
    r.field("range", range);
    r.field("lowest", lowest);
    r.field("highest", highest);
    r.field("outsideFor", outsideFor);
    r.field("outOfViewFor", outOfViewFor);
    r.field("awayFromHome", awayFromHome);
    r.field("putBacks", putBacks);
}

void StayInPlay::start() {
    home_ = transform().position();
    for (eng::Rigidbody* body : gameObject().getComponentsInChildren<eng::Rigidbody>())
        poses_.push_back({body, body->transform().position(), body->transform().rotation()});
}

bool StayInPlay::outside() const {
    for (const Pose& p : poses_) {
        const eng::Rigidbody* body = p.body.get();
        // Bodies that were destroyed or have come off are skipped, so a flying part cannot bring
        // the rest back.
        if (!body || !body->transform().isChildOf(gameObject())) continue;
        const eng::Vec3 at = body->position();
        const float dx = at.x - home_.x;
        const float dz = at.z - home_.z;
        // Distance across the ground is compared squared, apart from height. With a range of 14,
        // offsets of 10 and 10 give 200 against 196, which is outside.
        if (at.y < lowest || at.y > highest || dx * dx + dz * dz > range * range) return true;
    }
    return false;
}

bool StayInPlay::lostFromView() const {
    const eng::Rigidbody* body = nullptr;
    // The first body still attached stands for the whole, so the next one takes over if an earlier
    // one has come off.
    for (const Pose& p : poses_)
        if (const eng::Rigidbody* b = p.body.get(); b && b->transform().isChildOf(gameObject())) {
            body = b;
            break;
        }
    const eng::Camera* camera = eng::Camera::main(scene());
    if (!body || !camera) return false;
    const eng::Vec3 at = body->position();
    const float dx = at.x - home_.x;
    const float dz = at.z - home_.z;
    if (dx * dx + dz * dz <= awayFromHome * awayFromHome) return false;
    return !camera->sees(at);
}

bool StayInPlay::whole() const {
    for (const Pose& p : poses_) {
        const eng::Rigidbody* body = p.body.get();
        // A lost head is hidden where it was (a loose one flies off in its place).
        if (!body || !body->transform().isChildOf(gameObject()) || !body->gameObject().activeInHierarchy())
            return false;
    }
    return true;
}

void StayInPlay::putBack() {
    ++putBacks;
    const bool whole = this->whole();
    if (!whole) {
        const auto* respawns = scene().findComponent<RespawnLost>();
        if (respawns && respawns->watches(gameObject())) {
            // The respawner starts its delay only once its handle to this object is empty, so
            // destroying the object is what calls for the fresh copy.
            scene().destroy(gameObject());
            return;
        }
    }
    for (const Pose& p : poses_) {
        eng::Rigidbody* body = p.body.get();
        if (!body || !body->transform().isChildOf(gameObject())) continue;
        body->transform().setPosition(p.position);
        body->transform().setRotation(p.rotation);
        // Without clearing both velocities the throw would carry on from the restored pose.
        body->setVelocity({});
        body->setAngularVelocity({});
    }
    // The bodies take their new place at the next step, which wakes them; asleep after it
    // they stand as built until something touches them. What is left of a man who lost a
    // part stays awake and falls.
    settle_ = whole ? 2 : 0;
}

void StayInPlay::fixedUpdate() {
    // A count of 2 drops to 1 on the next fixed step, which does nothing more, and to 0 on the one
    // after, when the bodies are put to sleep.
    if (settle_ > 0 && --settle_ == 0) {
        for (const Pose& p : poses_) {
            eng::Rigidbody* body = p.body.get();
            if (body && !body->isKinematic && body->transform().isChildOf(gameObject())) body->sleep();
        }
        return;
    }
    if (settle_ != 0) return;
    const float dt = engine().time().fixedDeltaTime();
    // A single step back inside resets the timer, so only unbroken time outside counts.
    outside_ = outside() ? outside_ + dt : 0;
    unseen_ = lostFromView() ? unseen_ + dt : 0;
    if (outside_ < outsideFor && unseen_ < outOfViewFor) return;
    outside_ = 0;
    unseen_ = 0;
    putBack();
}

}  // namespace game
