/*
 * Carries a component's velocities, pushes and poses to the Bullet body that the physics world
 * holds for it, and falls back on the component's own fields or transform while there is no such
 * body. A push is first checked for finite numbers, then bulletBody finds the body, building it if
 * it is still pending, and wake reports the change to the world. Kinematic bodies ignore
 * velocities and pushes. onEnable joins the world; onDisable, onDestroy and the destructor leave
 * it. Pose queries also go through bulletBody, so even a const getter can make the world flush its
 * pending bodies.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/WorldImpl.h"

namespace eng {

namespace {

// The Bullet body, built first if the body joined the world since the last step (a
// projectile copied and pushed in the same frame).
btRigidBody* bulletBody(const Rigidbody& rb) {
    detail::BodyState* s = rb.state();
    if (!s) return nullptr;
    if (!s->body || s->inPending) s->world->flush();
    // Fetched again because the flush works on the world's bodies; the pointer read before it is
    // not relied on.
    s = rb.state();
    return s ? s->body.get() : nullptr;
}

// Wakes the body and tells its world, which looks only at the bodies awake after the
// last step and those code touched since.
void wake(const Rigidbody& rb, btRigidBody& b) {
    // With true, Bullet activates kinematic bodies as well, which a plain activate() skips; this
    // also restarts the body's sleep timer.
    b.activate(true);
    if (detail::BodyState* s = rb.state()) s->world->noteBody(*s);
}

}  // namespace

// The velocities come through the getters, so a copy of a live body starts with Bullet's current
// motion, not the stale fields. state_ and speedLogged_ keep their defaults: the copy belongs to
// no world yet and may log its own speed warning.
Rigidbody::Rigidbody(const Rigidbody& o)
    : ComponentOf<Rigidbody>(o),
      mass(o.mass),
      drag(o.drag),
      angularDrag(o.angularDrag),
      useGravity(o.useGravity),
      isKinematic(o.isKinematic),
      collisionDetectionMode(o.collisionDetectionMode),
      maxAngularVelocity(o.maxAngularVelocity),
      velocity_(o.velocity()),
      angularVelocity_(o.angularVelocity()),
      centerOfMass_(o.centerOfMass_),
      customCenterOfMass_(o.customCenterOfMass_) {}

Rigidbody::~Rigidbody() {
    if (state_) state_->world->removeBody(*this);
}

// Callers return at once on false, leaving the body untouched: one NaN given to the solver would
// spread to whatever the body touches.
bool Rigidbody::finiteOrLog(Vec3 v, const char* what) const {
    if (v.isFinite()) return true;
    engine().log().warning(std::string("Physics: ignored a non-finite ") + what + " on '" + gameObject().path() + "'");
    return false;
}

// Unlike the setters this does not flush, so reading a velocity never builds a body; until one
// exists the kept field is the answer.
Vec3 Rigidbody::velocity() const {
    const btRigidBody* b = state_ && state_->body ? state_->body.get() : nullptr;
    return b ? detail::toEng(b->getLinearVelocity()) : velocity_;
}

void Rigidbody::setVelocity(Vec3 v) {
    if (!finiteOrLog(v, "velocity")) return;
    if (float speed = v.length(); speed > detail::kMaxSpeed) {
        if (!speedLogged_) {
            char shown[32];
            std::snprintf(shown, sizeof shown, "%g", static_cast<double>(speed));
            engine().log().warning(std::string("Physics: Rigidbody.velocity of ") + shown + " units/s on '" +
                                   gameObject().path() + "' is out of range; cut to " +
                                   std::to_string(static_cast<int>(detail::kMaxSpeed)));
        }
        speedLogged_ = true;
        // Scales the whole vector, so the direction survives: with a limit of 1000, (0, 2000, 0)
        // is multiplied by 0.5 and becomes (0, 1000, 0).
        v = v * (detail::kMaxSpeed / speed);
    }
    if (btRigidBody* b = bulletBody(*this)) {
        if (b->isKinematicObject()) return;
        b->setLinearVelocity(detail::toBt(v));
        wake(*this, *b);
    } else {
        velocity_ = v;
    }
}

Vec3 Rigidbody::angularVelocity() const {
    const btRigidBody* b = state_ && state_->body ? state_->body.get() : nullptr;
    return b ? detail::toEng(b->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::setAngularVelocity(Vec3 w) {
    if (!finiteOrLog(w, "angular velocity")) return;
    if (btRigidBody* b = bulletBody(*this)) {
        if (b->isKinematicObject()) return;
        b->setAngularVelocity(detail::toBt(w));
        wake(*this, *b);
    } else {
        angularVelocity_ = w;
    }
}

void Rigidbody::addForce(Vec3 force, ForceMode mode) {
    if (!finiteOrLog(force, "force")) return;
    btRigidBody* b = bulletBody(*this);
    // The floor keeps the division below finite for a zero or negative mass field.
    float m = std::max(mass, 1e-4f);
    if (!b) {
        // Outside a world only instant changes can be kept.
        if (mode == ForceMode::Impulse)
            velocity_ += force / m;
        else if (mode == ForceMode::VelocityChange)
            velocity_ += force;
        // A Force or Acceleration is dropped here, as it needs a step to act over. With mass 2, an
        // Impulse of 10 adds 5 to the kept velocity and a VelocityChange of 10 adds 10.
        return;
    }
    if (b->isKinematicObject()) return;
    btVector3 f = detail::toBt(force);
    switch (mode) {
        case ForceMode::Force: b->applyCentralForce(f); break;
        // Bullet divides by the mass, so the two modes that ignore mass multiply by it first.
        case ForceMode::Acceleration: b->applyCentralForce(f * m); break;
        case ForceMode::Impulse: b->applyCentralImpulse(f); break;
        case ForceMode::VelocityChange: b->applyCentralImpulse(f * m); break;
    }
    wake(*this, *b);
}

void Rigidbody::addRelativeForce(Vec3 force, ForceMode mode) {
    if (!finiteOrLog(force, "force")) return;
    // Uses the orientation the physics holds, which can differ from the transform's between steps.
    addForce(rotation() * force, mode);
}

void Rigidbody::addForceAtPosition(Vec3 force, Vec3 position, ForceMode mode) {
    if (!finiteOrLog(force, "force") || !finiteOrLog(position, "force position")) return;
    btRigidBody* b = bulletBody(*this);
    if (!b) {
        // Without a body the point of attack is lost: the push acts as if through the centre and
        // adds no spin.
        addForce(force, mode);
        return;
    }
    if (b->isKinematicObject()) return;
    btVector3 f = detail::toBt(force);
    // Bullet wants the offset from the centre of mass in world axes, and adds the torque rel x f.
    // A force (0, 10, 0) applied one unit along x gives a torque of (0, 0, 10).
    btVector3 rel = detail::toBt(position) - b->getCenterOfMassPosition();
    float m = std::max(mass, 1e-4f);
    switch (mode) {
        case ForceMode::Force: b->applyForce(f, rel); break;
        case ForceMode::Acceleration: b->applyForce(f * m, rel); break;
        case ForceMode::Impulse: b->applyImpulse(f, rel); break;
        case ForceMode::VelocityChange: b->applyImpulse(f * m, rel); break;
    }
    wake(*this, *b);
}

void Rigidbody::addTorque(Vec3 torque, ForceMode mode) {
    if (!finiteOrLog(torque, "torque")) return;
    btRigidBody* b = bulletBody(*this);
    if (!b) {
        // An Impulse cannot be kept as addForce does, since turning it into spin takes the inertia
        // tensor, which only a built body has.
        if (mode == ForceMode::VelocityChange) angularVelocity_ += torque;
        return;
    }
    if (b->isKinematicObject()) return;
    btVector3 t = detail::toBt(torque);
    // Acceleration-like modes ignore the inertia: scale by the world inertia tensor.
    auto inertiaTimes = [b](const btVector3& v) {
        // Bullet keeps only the inverse tensor. Inverting it and multiplying cancels Bullet's own
        // multiplication later, so a VelocityChange of 3 rad/s adds just that.
        btMatrix3x3 inv = b->getInvInertiaTensorWorld();
        // A body that cannot turn about some axis has a singular inverse tensor; it gets no torque
        // rather than a division by zero.
        if (inv.determinant() == 0) return btVector3(0, 0, 0);
        return inv.inverse() * v;
    };
    switch (mode) {
        case ForceMode::Force: b->applyTorque(t); break;
        case ForceMode::Acceleration: b->applyTorque(inertiaTimes(t)); break;
        case ForceMode::Impulse: b->applyTorqueImpulse(t); break;
        case ForceMode::VelocityChange: b->applyTorqueImpulse(inertiaTimes(t)); break;
    }
    wake(*this, *b);
}

void Rigidbody::addRelativeTorque(Vec3 torque, ForceMode mode) {
    if (!finiteOrLog(torque, "torque")) return;
    addTorque(rotation() * torque, mode);
}

void Rigidbody::addExplosionForce(float force, Vec3 position, float radius, float upwardsModifier, ForceMode mode) {
    if (!std::isfinite(force) || !std::isfinite(radius) || !std::isfinite(upwardsModifier) ||
        !finiteOrLog(position, "explosion position"))
        return;
    Vec3 centre = worldCenterOfMass();
    // The lowered origin sets only the direction; the fall-off below measures from the real
    // position. With force 100, radius 10, modifier 3 and a centre 4 units away along x, the
    // fall-off is 0.6 and the direction (0.8, 0.6, 0), so the push is (48, 36, 0).
    Vec3 origin = position - Vec3::up() * upwardsModifier;
    Vec3 d = centre - origin;
    float dist = distance(centre, position);
    float falloff = 1;
    if (radius > 0) {
        if (dist >= radius) return;
        falloff = 1 - dist / radius;
    }
    Vec3 dir = d.normalized();
    // A centre of mass exactly at the lowered origin has no direction away from it, so the push
    // goes straight up.
    if (dir == Vec3{}) dir = Vec3::up();
    addForce(dir * (force * falloff), mode);
}

void Rigidbody::setKinematic(bool kinematic) {
    isKinematic = kinematic;
    // Without a built body only the field changes, as there are no Bullet settings to update yet.
    if (state_ && state_->body) {
        state_->world->applySettings(*state_);
        state_->world->noteBody(*state_);
    }
}

void Rigidbody::movePosition(Vec3 p) {
    if (!finiteOrLog(p, "position")) return;
    // Tests the state, not the Bullet body, so a body still pending can hold the request too. Only
    // the latest target is kept, and position() reports the old place until the world acts on it.
    if (state_) {
        state_->hasMovePos = true;
        state_->movePos = p;
        state_->world->noteBody(*state_);
    } else {
        transform().setPosition(p);
    }
}

void Rigidbody::moveRotation(Quat q) {
    if (!q.isFinite()) {
        engine().log().warning("Physics: ignored a non-finite rotation on '" + gameObject().path() + "'");
        return;
    }
    if (state_) {
        state_->hasMoveRot = true;
        state_->moveRot = q.normalized();
        state_->world->noteBody(*state_);
    } else {
        transform().setRotation(q);
    }
}

Vec3 Rigidbody::centerOfMass() const {
    if (customCenterOfMass_) return centerOfMass_;
    // Makes sure the body is built, because state_->com is read next. That offset has the object's
    // scale in it, so dividing brings it back to local space: 1 at scale 2 gives 0.5, and an axis
    // of zero scale gives 0.
    if (bulletBody(*this)) {
        Vec3 s = transform().lossyScale();
        Vec3 c = detail::toEng(state_->com);
        auto div = [](float a, float d) { return d != 0 ? a / d : 0.f; };
        return {div(c.x, s.x), div(c.y, s.y), div(c.z, s.z)};
    }
    return centerOfMass_;
}

void Rigidbody::setCenterOfMass(Vec3 local) {
    if (!finiteOrLog(local, "centre of mass")) return;
    centerOfMass_ = local;
    customCenterOfMass_ = true;
    if (state_) state_->world->refreshBody(*state_);
}

void Rigidbody::resetCenterOfMass() {
    customCenterOfMass_ = false;
    centerOfMass_ = {};
    if (state_) state_->world->refreshBody(*state_);
}

Vec3 Rigidbody::worldCenterOfMass() const {
    if (btRigidBody* b = bulletBody(*this)) return detail::toEng(b->getCenterOfMassPosition());
    return transform().transformPoint(centerOfMass_);
}

Vec3 Rigidbody::position() const {
    if (btRigidBody* b = bulletBody(*this)) {
        const btTransform& t = b->getWorldTransform();
        // Bullet's origin is the centre of mass, so the rotated offset is taken off to reach the
        // object's origin. An unturned body centred at (0, 5, 0) with com (0, 1, 0) is at (0, 4,
        // 0).
        return detail::toEng(t.getOrigin() - t.getBasis() * state_->com);
    }
    return transform().position();
}

Quat Rigidbody::rotation() const {
    if (btRigidBody* b = bulletBody(*this)) return detail::toEng(b->getWorldTransform().getRotation());
    return transform().rotation();
}

bool Rigidbody::isSleeping() const {
    btRigidBody* b = bulletBody(*this);
    return b && b->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::wakeUp() {
    if (btRigidBody* b = bulletBody(*this)) wake(*this, *b);
}

void Rigidbody::sleep() {
    btRigidBody* b = bulletBody(*this);
    if (!b || b->isKinematicObject()) return;
    // Cleared first, so that the body does not resume its old motion when something wakes it.
    b->setLinearVelocity(btVector3(0, 0, 0));
    b->setAngularVelocity(btVector3(0, 0, 0));
    b->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::reflect(Reflector& r) {
    r.field("mass", mass);
    r.field("drag", drag);
    r.field("angularDrag", angularDrag);
    r.field("useGravity", useGravity);
    // A write through this field does not pass through setKinematic, so it waits for the world to
    // read the settings again.
    r.field("isKinematic", isKinematic);
    r.field("collisionDetectionMode", collisionDetectionMode);
    r.field("maxAngularVelocity", maxAngularVelocity);
    r.operation("wakeUp", this, &Rigidbody::wakeUp);
    r.operation("sleep", this, &Rigidbody::sleep);
    r.operation("resetCenterOfMass", this, &Rigidbody::resetCenterOfMass);
}

void Rigidbody::onEnable() {
    // Without a world the component goes on using its kept values.
    if (detail::WorldImpl* w = detail::worldFor(*this)) w->addBody(*this);
}

void Rigidbody::onDisable() {
    if (state_) state_->world->removeBody(*this);
}

void Rigidbody::onDestroy() {
    if (state_) state_->world->removeBody(*this);
}

}  // namespace eng
