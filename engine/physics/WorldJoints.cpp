// Joints in the Bullet world: character joints as cone-twist constraints, spring joints as
// forces applied before each step.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/ConeTwistJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpringJoint.h"
#include "engine/physics/SweptWorld.h"
#include "engine/physics/WorldImpl.h"

namespace eng::detail {

namespace {

// How hard a limb held by a character joint resists rolling and spinning where it touches
// something (Bullet's rolling and spinning friction, a length in metres: the lever its
// contact's weight acts on). A limb is flesh, not a steel rod: without it a forearm lying
// on the floor rolled freely about its own length, and what a joint's limit held open
// by the heap it lay in put into that roll each step (the limit mends its error with a
// push) stayed in it, so the limb rocked for good and its ragdoll never slept.
constexpr btScalar kLimbRollingFriction = 0.02f;
constexpr btScalar kLimbSpinningFriction = 0.02f;

void makeLimb(btRigidBody& body, btScalar speed, btScalar spin) {
    body.setSleepingThresholds(speed, spin);
    body.setRollingFriction(kLimbRollingFriction);
    body.setSpinningFriction(kLimbSpinningFriction);
}

}  // namespace

void WorldImpl::refreshJoint(Joint& j) {
    JointState* s = j.state();
    if (!s) return;
    s->dirty = true;
    if (!s->inPending) {
        s->inPending = true;
        pendingJoints_.push_back(s);
    }
}

void WorldImpl::addJoint(Joint& j) {
    if (j.state()) return;
    auto s = std::make_unique<JointState>();
    s->joint = &j;
    s->world = this;
    s->spring = dynamic_cast<SpringJoint*>(&j);
    s->id = j.id();
    j.setState(s.get());
    s->inPending = true;
    pendingJoints_.push_back(s.get());
    if (s->spring) ++springCount_;
    joints_.push_back(std::move(s));
}

void WorldImpl::removeJoint(Joint& j) {
    JointState* s = j.state();
    if (!s) return;
    dropJoint(*s);
    if (s->spring) --springCount_;
    std::erase(pendingJoints_, s);
    j.setState(nullptr);
    std::erase_if(joints_, [s](const auto& p) { return p.get() == s; });
}

void WorldImpl::dropJoint(JointState& j) {
    linksStale_ = true;
    if (j.constraint) {
        world_->removeConstraint(j.constraint.get());
        j.constraint.reset();
    }
    if (j.ignoring && j.a && j.b && j.a->body && j.b->body) {
        j.a->body->setIgnoreCollisionCheck(j.b->body.get(), false);
    }
    j.ignoring = false;
    j.a = j.b = nullptr;
}

void WorldImpl::dropJointsOf(BodyState& b) {
    for (auto& j : joints_)
        if (j->a == &b || j->b == &b) {
            dropJoint(*j);
            j->dirty = true;
        }
}

void WorldImpl::buildJoint(JointState& j) {
    dropJoint(j);
    Joint& joint = *j.joint;
    j.connectedSeen = joint.connectedBody.id();
    // Until both bodies are in the world the joint waits (dirty stays set).
    auto* own = joint.getComponent<Rigidbody>();
    if (!own || !own->state() || !own->state()->inWorld) return;
    Rigidbody* other = joint.connectedBody.get();
    if (!other && joint.connectedBody.id()) {
        // The connected body was destroyed: the joint is gone with it, and does not
        // fall back to holding its body to the world.
        j.dirty = false;
        return;
    }
    BodyState* b = nullptr;
    if (other) {
        b = other->state();
        if (!b || !b->inWorld) return;
        if (b == own->state()) {
            j.dirty = false;
            return;
        }
    }
    j.dirty = false;
    j.a = own->state();
    j.b = b;
    btRigidBody& ra = *j.a->body;
    Vec3 sc = absScale(joint.transform().lossyScale());
    // The anchor in A's centre-of-mass frame, and where it is in the world right now.
    btVector3 anchorA = toBt(scale(joint.anchor, sc)) - j.a->com;
    btVector3 anchorWorld = ra.getWorldTransform() * anchorA;
    btVector3 anchorB;
    if (b) {
        if (joint.autoConfigureConnectedAnchor) {
            anchorB = b->body->getWorldTransform().inverse() * anchorWorld;
            joint.connectedAnchor = toEng(anchorB + b->com);
        } else {
            anchorB = toBt(scale(joint.connectedAnchor, absScale(other->transform().lossyScale()))) - b->com;
        }
    } else {
        if (joint.autoConfigureConnectedAnchor) {
            anchorB = anchorWorld;
            joint.connectedAnchor = toEng(anchorWorld);
        } else {
            anchorB = toBt(joint.connectedAnchor);
        }
    }
    j.anchorA = anchorA;
    j.anchorB = anchorB;
    // Constraints keep their bodies apart through Bullet's own constraint links; the
    // spring has none, so its pair is told to skip the collision check.
    if (b && !joint.enableCollision && j.spring) {
        ra.setIgnoreCollisionCheck(b->body.get(), true);
        j.ignoring = true;
    }
    if (auto* cj = dynamic_cast<CharacterJoint*>(&joint)) {
        // Frame A: x along the twist axis, y along the swing axis, in A's body frame.
        Vec3 ax = cj->axis.normalized();
        if (ax == Vec3{}) ax = Vec3::right();
        Vec3 sw = cj->swingAxis - ax * dot(cj->swingAxis, ax);
        sw = sw.normalized();
        if (sw == Vec3{}) sw = std::fabs(ax.y) < 0.9f ? cross(Vec3::forward(), ax).normalized() : Vec3::right();
        Vec3 third = cross(ax, sw);
        btMatrix3x3 basis(ax.x, sw.x, third.x, ax.y, sw.y, third.y, ax.z, sw.z, third.z);
        // The twist range is centred by turning frame A about the twist axis.
        float low = cj->lowTwistLimit, high = cj->highTwistLimit;
        if (low > high) std::swap(low, high);
        float mid = 0.5f * (low + high) * 0.0174532925f;
        float halfSpan = std::max(0.5f * (high - low), 0.5f) * 0.0174532925f;
        basis = basis * btMatrix3x3(btQuaternion(btVector3(1, 0, 0), mid));
        btTransform frameA(basis, anchorA);
        btTransform worldFrame = ra.getWorldTransform() * frameA;
        float s1 = std::clamp(cj->swing2Limit, 0.5f, 177.f) * 0.0174532925f;  // about the third axis
        float s2 = std::clamp(cj->swing1Limit, 0.5f, 177.f) * 0.0174532925f;  // about the swing axis
        std::unique_ptr<btConeTwistConstraint> c;
        if (b) {
            btTransform frameB = b->body->getWorldTransform().inverse() * worldFrame;
            frameB.setOrigin(anchorB);
            c = std::make_unique<ConeTwistJoint>(ra, *b->body, frameA, frameB);
        } else {
            c = std::make_unique<ConeTwistJoint>(ra, frameA);
        }
        c->setLimit(s1, s2, halfSpan);
        world_->addConstraint(c.get(), !joint.enableCollision);
        j.constraint = std::move(c);
        makeLimb(ra, sleepSpeed_, jointedSleepSpin_);
        if (b) makeLimb(*b->body, sleepSpeed_, jointedSleepSpin_);
    }
    // Spring joints apply their force each step (applySprings); no Bullet constraint.
    ra.activate(true);
    if (b) b->body->activate(true);
}

void WorldImpl::gatherLinks() {
    links_.clear();
    for (auto& jp : joints_) {
        JointState& j = *jp;
        if (!j.constraint || !j.a || !j.a->body || j.a->frozen) continue;
        links_.push_back({j.a->body.get(), j.b ? j.b->body.get() : nullptr, j.anchorA, j.anchorB});
    }
}

void WorldImpl::applySprings(float) {
    for (auto& jp : joints_) {
        JointState& j = *jp;
        SpringJoint* sj = j.spring;
        if (!sj || !j.a || !sj->isActiveAndEnabled()) continue;
        btRigidBody& ra = *j.a->body;
        btRigidBody* rb = j.b ? j.b->body.get() : nullptr;
        btVector3 pa = ra.getWorldTransform() * j.anchorA;
        btVector3 pb = rb ? rb->getWorldTransform() * j.anchorB : j.anchorB;
        btVector3 d = pb - pa;
        float len = d.length();
        float maxD = std::max(sj->maxDistance, 0.f), minD = std::max(0.f, std::min(sj->minDistance, maxD));
        float stretch = 0;
        if (len > maxD)
            stretch = len - maxD;
        else if (len < minD)
            stretch = len - minD;
        if (stretch == 0 || len < 1e-6f) continue;
        btVector3 dir = d / len;
        btVector3 va = ra.getVelocityInLocalPoint(pa - ra.getCenterOfMassPosition());
        btVector3 vb = rb ? rb->getVelocityInLocalPoint(pb - rb->getCenterOfMassPosition()) : btVector3(0, 0, 0);
        float closing = (vb - va).dot(dir);
        float f = sj->spring * stretch + sj->damper * closing;
        if (!std::isfinite(f)) continue;
        btVector3 force = dir * f;  // pulls A toward B
        if (!ra.isStaticOrKinematicObject()) {
            ra.activate(true);
            ra.applyForce(force, pa - ra.getCenterOfMassPosition());
        }
        if (rb && !rb->isStaticOrKinematicObject()) {
            rb->activate(true);
            rb->applyForce(-force, pb - rb->getCenterOfMassPosition());
        }
    }
}

}  // namespace eng::detail
