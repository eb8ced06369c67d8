/*
 * Moves an upright capsule through the Bullet world by sweeps and overlap tests, with no forces
 * involved. One move() pushes the capsule out of overlaps, lifts it by the step height, slides it
 * across, brings it down again and writes the result to the Transform and the collision object.
 * The world is reached through state_; while that is null, move() just shifts the Transform.
 * Whether one move ended on ground decides how far down the next one looks for it.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/WorldImpl.h"

namespace eng {

namespace {

using detail::toBt;
using detail::toEng;

constexpr int kSweepMask = detail::kGroupStatic | detail::kGroupDynamic | detail::kGroupKinematic;

struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    SweepCallback(const btCollisionObject* self, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), self(self) {
        m_collisionFilterGroup = detail::kGroupMover;
        m_collisionFilterMask = kSweepMask;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (proxy->m_clientObject == self) return false;
        return ClosestConvexResultCallback::needsCollision(proxy);
    }
    // Returning before the base call leaves the closest fraction as it was, so a trigger in front
    // of a wall neither stops the capsule nor hides the wall.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        if (r.m_hitCollisionObject == self) return 1;
        if (r.m_hitCollisionObject->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) return 1;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorld);
    }
    const btCollisionObject* self;
};

struct PenetrationCallback : btCollisionWorld::ContactResultCallback {
    explicit PenetrationCallback(const btCollisionObject* self) : self(self) {
        m_collisionFilterGroup = detail::kGroupMover;
        m_collisionFilterMask = kSweepMask;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (proxy->m_clientObject == self) return false;
        return ContactResultCallback::needsCollision(proxy);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        const btCollisionObject* other =
            w0->getCollisionObject() == self ? w1->getCollisionObject() : w0->getCollisionObject();
        if (other->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) return 0;
        float d = cp.getDistance();
        // deepest starts at 0, so only real overlaps, whose distance is negative, are taken;
        // contacts at -0.01 and -0.05 leave -0.05 and its normal.
        if (d < deepest) {
            deepest = d;
            // The normal on B points toward A: push the mover away from the other side.
            normal = w0->getCollisionObject() == self ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
        }
        return 0;
    }
    const btCollisionObject* self;
    float deepest = 0;
    btVector3 normal{0, 1, 0};
};

}  // namespace

// state_, the flags, the velocity and the ground state stay at their defaults: a copied state_
// would let the copy's destructor act on the original's mover.
CharacterController::CharacterController(const CharacterController& o)
    : ComponentOf<CharacterController>(o),
      height(o.height),
      radius(o.radius),
      center(o.center),
      slopeLimit(o.slopeLimit),
      stepOffset(o.stepOffset),
      skinWidth(o.skinWidth),
      minMoveDistance(o.minMoveDistance) {}

CharacterController::~CharacterController() {
    if (state_) state_->world->removeMover(*this);
}

CollisionFlags CharacterController::move(Vec3 displacement) {
    float dt = engine().time().deltaTime();
    if (!displacement.isFinite()) {
        engine().log().warning("Physics: ignored a non-finite move of '" + gameObject().path() + "'");
        return flags_;
    }
    Transform& t = transform();
    if (!state_) {
        t.setPosition(t.position() + displacement);
        velocity_ = dt > 0 ? displacement / dt : Vec3{};
        grounded_ = false;
        flags_ = kCollisionNone;
        return flags_;
    }
    detail::MoverState& m = *state_;
    detail::WorldImpl& w = *m.world;
    w.flush();
    btCollisionWorld& cw = w.world();
    btCollisionObject& self = *m.object;
    const btConvexShape& shape = *m.shape;

    // The center is scaled but not turned, as the capsule stays upright whatever the object's
    // rotation. The offset added here comes off again when the Transform is written.
    Vec3 offset = scale(center, t.lossyScale());
    Vec3 start = t.position() + offset;
    Vec3 pos = start;
    uint32_t flags = kCollisionNone;
    const float skin = std::max(0.001f, skinWidth * 0.5f);
    // A surface's normal.y is the cosine of its slope, so ground is whatever reaches this value:
    // at 45 degrees, 0.707.
    const float cosLimit = std::cos(clamp(slopeLimit, 0.f, 90.f) * kDegToRad);

    auto place = [&](Vec3 p) { self.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(p))); };
    // Sweeps the capsule from `from` toward `to`; returns the reachable fraction.
    auto sweep = [&](Vec3 from, Vec3 to, Vec3& normal) -> float {
        if ((to - from).lengthSquared() < 1e-12f) return 1;
        btTransform a(btQuaternion::getIdentity(), toBt(from)), b(btQuaternion::getIdentity(), toBt(to));
        SweepCallback cb(&self, a.getOrigin(), b.getOrigin());
        cw.convexSweepTest(&shape, a, b, cb, 0);
        if (!cb.hasHit()) return 1;
        btVector3 n = cb.m_hitNormalWorld;
        // The sign of n.y later tells floor from ceiling, so the normal must face against the
        // motion.
        if (n.dot(toBt(to - from)) > 0) n = -n;
        normal = toEng(n.safeNormalize());
        return static_cast<float>(cb.m_closestHitFraction);
    };
    // Pushes the capsule out of anything it overlaps (a body that moved into it).
    auto recover = [&]() {
        // Each round undoes only the deepest overlap, one of -0.05 by moving 0.0501, and tests
        // again, since leaving one body may press the capsule into another. contactTest reads the
        // object's transform, hence place() first.
        for (int i = 0; i < 4; ++i) {
            place(pos);
            PenetrationCallback cb(&self);
            cw.contactTest(&self, cb);
            if (cb.deepest >= -1e-4f) break;
            pos += toEng(cb.normal) * (-cb.deepest + 1e-4f);
        }
    };
    // Moves toward `target`, sliding along what is met.
    auto slide = [&](Vec3 target, bool climbWalls) {
        for (int i = 0; i < 4; ++i) {
            Vec3 delta = target - pos;
            float len = delta.length();
            if (len < 1e-6f) break;
            Vec3 n;
            float f = sweep(pos, target, n);
            if (f >= 1) {
                pos = target;
                break;
            }
            // Stops short by the skin: with a hit half way along a 1 m path and a skin of 0.04 the
            // capsule travels 0.46. Closer than the skin it stays put instead of backing off.
            float travel = std::max(0.f, f * len - skin);
            pos += delta / len * travel;
            if (n.y >= cosLimit)
                flags |= kCollisionBelow;
            else if (n.y < -0.7f)
                flags |= kCollisionAbove;
            else
                flags |= kCollisionSides;
            Vec3 rest = target - pos;
            // Drops the part that goes into the surface. On a 45 degree ramp a level rest of (1,
            // 0, 0) becomes (0.5, 0.5, 0), so the capsule climbs.
            rest -= n * dot(rest, n);
            // A wall or a steep slope can't be walked up.
            if (!climbWalls && n.y < cosLimit && rest.y > 0) rest.y = 0;
            target = pos + rest;
        }
    };

    recover();
    Vec3 horizontal{displacement.x, 0, displacement.z};
    bool moving = horizontal.lengthSquared() > minMoveDistance * minMoveDistance;
    // Up by the step height, across, then back down: small steps are climbed.
    float lifted = 0;
    if (moving && stepOffset > 0) {
        Vec3 n;
        float f = sweep(pos, pos + Vec3{0, stepOffset, 0}, n);
        // The height really climbed is kept, as the way down must undo it: a free 0.3 step with a
        // skin of 0.04 gives 0.26, a low ceiling less.
        lifted = std::max(0.f, f * stepOffset - skin);
        pos.y += lifted;
    }
    Vec3 across = horizontal;
    // Upward motion joins the slide, where a ceiling can stop it; downward motion waits for the
    // sweep below.
    if (displacement.y > 0) across.y = displacement.y;
    slide(pos + across, false);

    float fall = displacement.y < 0 ? -displacement.y : 0;
    // While walking on ground, follow it down slopes and steps instead of leaving it.
    float snap = (moving && grounded_) ? stepOffset : 0;
    // With a lift of 0.26, a fall of 0.1 and a snap of 0.3 the sweep reaches 0.66 down.
    float down = lifted + fall + snap;
    bool grounded = false;
    if (down > 0) {
        Vec3 n;
        float f = sweep(pos, pos - Vec3{0, down, 0}, n);
        if (f < 1) {
            float travel = std::max(0.f, f * down - skin);
            pos.y -= travel;
            if (n.y >= cosLimit) {
                grounded = true;
                flags |= kCollisionBelow;
            } else {
                // Too steep to stand on: slide down along it.
                flags |= kCollisionSides;
                // What is left of lift and fall after the travel; the snap only searches for
                // ground and must not lengthen the slide.
                Vec3 rest{0, -(down - snap - travel), 0};
                if (rest.y < 0) {
                    rest -= n * dot(rest, n);
                    slide(pos + rest, true);
                }
            }
        } else {
            // No ground in reach: only the lift and the fall count, 0.36 of those 0.66, so walking
            // off a ledge doesn't drop the capsule by the snap.
            pos.y -= down - snap;
        }
    }
    if (displacement.y < 0 && (flags & kCollisionBelow)) grounded = true;

    // The transform goes first because updateSingleAabb computes the broadphase box from it.
    place(pos);
    cw.updateSingleAabb(&self);
    t.setPosition(pos - offset);
    velocity_ = dt > 0 ? (pos - start) / dt : Vec3{};
    grounded_ = grounded;
    flags_ = static_cast<CollisionFlags>(flags);
    return flags_;
}

void CharacterController::reflect(Reflector& r) {
    r.field("height", height);
    r.field("radius", radius);
    r.field("center", center);
    r.field("slopeLimit", slopeLimit);
    r.field("stepOffset", stepOffset);
    r.field("skinWidth", skinWidth);
    r.field("minMoveDistance", minMoveDistance);
}

void CharacterController::onEnable() {
    if (detail::WorldImpl* w = detail::worldFor(*this)) w->addMover(*this);
}

void CharacterController::onDisable() {
    if (state_) state_->world->removeMover(*this);
}

void CharacterController::onDestroy() {
    if (state_) state_->world->removeMover(*this);
}

}  // namespace eng
