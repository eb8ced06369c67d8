#include "game/levels/StayInPlay.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void StayInPlay::reflect(eng::Reflector& r) {
    r.field("range", range);
    r.field("lowest", lowest);
    r.field("highest", highest);
    r.field("outsideFor", outsideFor);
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
        if (!body || !body->transform().isChildOf(gameObject())) continue;
        const eng::Vec3 at = body->position();
        const float dx = at.x - home_.x;
        const float dz = at.z - home_.z;
        if (at.y < lowest || at.y > highest || dx * dx + dz * dz > range * range) return true;
    }
    return false;
}

void StayInPlay::putBack() {
    ++putBacks;
    for (const Pose& p : poses_) {
        eng::Rigidbody* body = p.body.get();
        if (!body || !body->transform().isChildOf(gameObject())) continue;
        body->transform().setPosition(p.position);
        body->transform().setRotation(p.rotation);
        body->setVelocity({});
        body->setAngularVelocity({});
    }
    // The bodies take their new place at the next step, which wakes them; asleep after it
    // they stand as built until something touches them.
    settle_ = 2;
}

void StayInPlay::fixedUpdate() {
    if (settle_ > 0 && --settle_ == 0) {
        for (const Pose& p : poses_) {
            eng::Rigidbody* body = p.body.get();
            if (body && !body->isKinematic && body->transform().isChildOf(gameObject())) body->sleep();
        }
        return;
    }
    if (settle_ != 0) return;
    outside_ = outside() ? outside_ + engine().time().fixedDeltaTime() : 0;
    if (outside_ < outsideFor) return;
    outside_ = 0;
    putBack();
}

}  // namespace game
