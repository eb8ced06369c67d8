// Rigid bodies in the Bullet world: registration, the compound of their colliders, and
// their field values given to Bullet.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WorldImpl.h"
#include "engine/services/Log.h"
#include "engine/time/Time.h"

namespace eng::detail {

namespace {

// Drag as a damping factor per second: a drag d removes the fraction d * dt / (1 + d * dt)
// of the velocity each step, the usual game-engine meaning (10 stops a body within a
// second or so, 0 never slows it).
float dampingOf(float drag) {
    if (!(drag > 0)) return 0;
    const float dt = Time::kFixedDeltaTime;
    float perStep = 1.f / (1.f + drag * dt);
    return std::clamp(1.f - std::pow(perStep, 1.f / dt), 0.f, 1.f);
}

}  // namespace

void WorldImpl::addBody(Rigidbody& rb) {
    if (rb.state()) return;
    auto s = std::make_unique<BodyState>();
    s->rb = &rb;
    s->world = this;
    s->object = &rb.gameObject();
    rb.setState(s.get());
    s->inPending = true;
    pendingBodies_.push_back(s.get());
    bodyStore_.push_back(std::move(s));
}

void WorldImpl::removeObject(btCollisionObject* o) {
    forgetTriggerPairs(o);
    std::erase_if(predicted_, [o](const PredictedContact& p) { return p.body0 == o || p.body1 == o; });
    if (auto* body = btRigidBody::upcast(o))
        world_->removeRigidBody(body);
    else
        world_->removeCollisionObject(o);
}

void WorldImpl::removeBody(Rigidbody& rb) {
    BodyState* s = rb.state();
    if (!s) return;
    // Keep what the game may read after the body leaves.
    if (s->body) {
        rb.velocity_ = toEng(s->body->getLinearVelocity());
        rb.angularVelocity_ = toEng(s->body->getAngularVelocity());
    }
    dropJointsOf(*s);
    for (ColliderState* c : s->colliders) {
        c->body = nullptr;
        c->childIndex = -1;
        if (!c->inPending) {
            c->inPending = true;
            pendingColliders_.push_back(c);
        }
    }
    for (ColliderState* c : s->triggers) {
        c->body = nullptr;
        if (!c->inPending) {
            c->inPending = true;
            pendingColliders_.push_back(c);
        }
    }
    if (s->inWorld) removeObject(s->body.get());
    for (BodyState* b : bodies_)
        if (b->parentBody == s) b->parentBody = nullptr;
    if (s->object->transform().watcher() == s) s->object->transform().setWatcher(nullptr);
    std::erase(bodies_, s);
    std::erase(pendingBodies_, s);
    std::erase(placed_, s);
    std::erase(written_, s);
    std::erase(noted_, s);
    relist();
    rb.setState(nullptr);
    std::erase_if(bodyStore_, [s](const auto& p) { return p.get() == s; });
}

void WorldImpl::refreshBody(BodyState& b) {
    b.shapeDirty = true;
    if (!b.inPending) {
        b.inPending = true;
        pendingBodies_.push_back(&b);
    }
}

void WorldImpl::rebuildBody(BodyState& b) {
    Rigidbody& rb = *b.rb;
    GameObject& obj = *b.object;
    const Transform& t = obj.transform();
    Vec3 bodyPos = t.position();
    Quat bodyRot = t.rotation();
    Quat invRot = bodyRot.inverse();

    // Collider poses in the body object's axes.
    std::sort(b.colliders.begin(), b.colliders.end(),
              [](const ColliderState* x, const ColliderState* y) { return x->order < y->order; });
    std::vector<btTransform> poses;
    poses.reserve(b.colliders.size());
    btVector3 weighted(0, 0, 0);
    float total = 0;
    for (ColliderState* c : b.colliders) {
        btTransform local;
        const GameObject& co = c->collider->gameObject();
        if (&co == &obj) {
            local = btTransform(btQuaternion::getIdentity(), toBt(c->worldCenterOffset));
        } else {
            const Transform& ct = co.transform();
            Quat rel = (invRot * ct.rotation()).normalized();
            Vec3 relPos = invRot * (ct.position() - bodyPos);
            local = btTransform(toBt(rel), toBt(relPos + rel * c->worldCenterOffset));
        }
        poses.push_back(local);
        float w = std::max(c->volume, 1e-9f);
        weighted += local.getOrigin() * w;
        total += w;
    }
    if (rb.customCenterOfMass_)
        b.com = toBt(scale(rb.centerOfMass_, absScale(t.lossyScale())));
    else
        b.com = total > 0 ? weighted / total : btVector3(0, 0, 0);

    bool direct =
        b.colliders.size() == 1 && poses[0].getOrigin() == b.com && poses[0].getBasis() == btMatrix3x3::getIdentity();
    b.compound.reset();
    if (b.colliders.empty()) {
        if (!b.empty) b.empty = std::make_unique<btEmptyShape>();
        b.shape = b.empty.get();
    } else if (direct) {
        b.shape = b.colliders[0]->shape.get();
        b.colliders[0]->childIndex = -1;
        b.colliders[0]->localInBody = btTransform::getIdentity();
    } else {
        b.compound = std::make_unique<btCompoundShape>(false, static_cast<int>(b.colliders.size()));
        for (size_t i = 0; i < b.colliders.size(); ++i) {
            btTransform rel = poses[i];
            rel.setOrigin(rel.getOrigin() - b.com);
            b.colliders[i]->childIndex = static_cast<int>(i);
            b.colliders[i]->localInBody = rel;
            b.compound->addChildShape(rel, b.colliders[i]->shape.get());
        }
        b.shape = b.compound.get();
    }

    // The object's transform holds the body's latest pose (written after every step).
    btTransform pose = worldPoseOf(obj, b.com);
    if (b.inWorld) {
        removeObject(b.body.get());
        b.inWorld = false;
    }
    if (!b.body) {
        btRigidBody::btRigidBodyConstructionInfo info(std::max(rb.mass, kMinMass), nullptr, b.shape);
        info.m_linearSleepingThreshold = sleepSpeed_;
        info.m_angularSleepingThreshold = sleepSpin_;
        b.body = makeBody(info);
        b.body->setUserPointer(static_cast<Owner*>(&b));
        obj.transform().setWatcher(&b);
        b.body->setLinearVelocity(toBt(rb.velocity_));
        b.body->setAngularVelocity(toBt(rb.angularVelocity_));
        b.spawnPose = pose;
    } else {
        b.body->setCollisionShape(b.shape);
    }
    b.body->setWorldTransform(pose);
    b.body->setInterpolationWorldTransform(pose);
    b.lastGood = pose;
    // The friction and bounce of a single-material body; mixed bodies take the callback.
    const PhysicMaterial* mat = nullptr;
    bool anyMaterial = false;
    for (ColliderState* c : b.colliders) {
        c->materialSeen = c->collider->material.get();
        if (c->collider->material) {
            anyMaterial = true;
            if (!mat) mat = c->collider->material.get();
        }
    }
    applyMaterialTo(*b.body, anyMaterial ? mat : nullptr);
    b.mass = -1;  // forces applySettings to give Bullet every value
    b.ccd = -1;   // the sweep follows the shape's size
    b.shapeDirty = false;
    applySettings(b);
    b.writtenLocalPos = t.localPosition();
    b.writtenLocalRot = t.localRotation();
    b.written = true;
    bodiesUnsorted_ = true;
    noteBody(b);
}

void WorldImpl::applySettings(BodyState& b) {
    Rigidbody& rb = *b.rb;
    btRigidBody& body = *b.body;
    if (b.frozen) {
        // Held still for good: only its place in the world is kept.
        if (!b.inWorld) {
            world_->addRigidBody(&body, kGroupKinematic, kMaskKinematic);
            b.inWorld = true;
        }
        return;
    }
    bool regroup = false;
    float mass = rb.mass;
    // The field is corrected too, so the value is logged once and the console shows
    // what the body really weighs. Zero and negative masses (-0 included) are refused:
    // a body that should not move is kinematic or has no Rigidbody.
    if (!std::isfinite(mass) || !(mass > 0)) {
        float kept = b.mass > 0 ? b.mass : 1;
        refuse(*b.object, "Rigidbody.mass", mass, "kept", kept);
        mass = kept;
    } else if (mass < kMinMass || mass > kMaxMass) {
        float clamped = std::clamp(mass, kMinMass, kMaxMass);
        refuse(*b.object, "Rigidbody.mass", mass, "clamped to", clamped);
        mass = clamped;
    }
    rb.mass = mass;
    float maxAngular = rb.maxAngularVelocity;
    if (!std::isfinite(maxAngular) || maxAngular < 0) {
        float kept = b.maxAngular >= 0 ? b.maxAngular : Rigidbody::kDefaultMaxAngularVelocity;
        refuse(*b.object, "Rigidbody.maxAngularVelocity", maxAngular, "kept", kept);
        rb.maxAngularVelocity = maxAngular = kept;
    }
    b.maxAngular = maxAngular;
    // Also on the Bullet body, which the step reads anyway: looking the cap up through
    // the body's state cost a cache miss per body per part.
    // Its bits, copied (the browser build's standard library has no std::bit_cast).
    int bits = 0;
    std::memcpy(&bits, &maxAngular, sizeof bits);
    body.setUserIndex2(bits);
    if (mass != b.mass || rb.isKinematic != b.kinematic) {
        bool wasKinematic = b.kinematic;
        bool firstTime = b.mass < 0;
        b.mass = mass;
        b.kinematic = rb.isKinematic;
        if (b.kinematic) {
            body.setMassProps(0, btVector3(0, 0, 0));
            body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            body.setLinearVelocity(btVector3(0, 0, 0));
            body.setAngularVelocity(btVector3(0, 0, 0));
            body.forceActivationState(DISABLE_DEACTIVATION);
        } else {
            btVector3 inertia(0, 0, 0);
            if (b.colliders.empty())
                inertia = btVector3(1, 1, 1) * (0.1f * mass);
            else
                b.shape->calculateLocalInertia(mass, inertia);
            body.setMassProps(mass, inertia);
            body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
            if (wasKinematic || firstTime) body.forceActivationState(ACTIVE_TAG);
            body.activate(true);
        }
        body.updateInertiaTensor();
        regroup = wasKinematic != b.kinematic || !b.inWorld;
        b.gravityDirty = true;
    }
    b.massField = rb.mass;
    if (rb.drag != b.drag || rb.angularDrag != b.angularDrag) {
        b.drag = rb.drag;
        b.angularDrag = rb.angularDrag;
        body.setDamping(dampingOf(rb.drag), dampingOf(rb.angularDrag));
    }
    if (rb.useGravity != b.useGravity || b.gravityDirty) {
        b.useGravity = rb.useGravity;
        b.gravityDirty = false;
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(rb.useGravity ? toBt(gravity_) : btVector3(0, 0, 0));
        body.activate(true);
    }
    int ccd = static_cast<int>(rb.collisionDetectionMode);
    if (ccd != b.ccd) {
        b.ccd = ccd;
        // Every moving body with a shape is swept whenever a step would carry it further
        // than a quarter of its thinnest size (a blast throws limbs and pots at 30 m/s
        // and more), whatever its mode says: no content has to ask for it, and a slow
        // body pays nothing. The sweep is a sphere a little thinner than the body.
        if (b.colliders.empty()) {
            body.setCcdMotionThreshold(0);
            body.setCcdSweptSphereRadius(0);
        } else {
            btVector3 lo, hi;
            b.shape->getAabb(btTransform::getIdentity(), lo, hi);
            btVector3 ext = (hi - lo) * 0.5f;
            float minHalf = std::max(1e-3f, std::min({ext.x(), ext.y(), ext.z()}));
            body.setCcdMotionThreshold(minHalf * 0.5f);
            body.setCcdSweptSphereRadius(minHalf * 0.9f);
        }
    }
    if (regroup) {
        if (b.inWorld) removeObject(&body);
        if (b.kinematic)
            world_->addRigidBody(&body, kGroupKinematic, kMaskKinematic);
        else
            world_->addRigidBody(&body, kGroupDynamic, kMaskDynamic);
        b.inWorld = true;
    }
}

bool WorldImpl::settingsChanged(const BodyState& b) {
    const Rigidbody& rb = *b.rb;
    // A NaN mass compares unequal and reaches applySettings, which replaces it.
    return rb.mass != b.massField || rb.maxAngularVelocity != b.maxAngular || rb.isKinematic != b.kinematic ||
           rb.drag != b.drag || rb.angularDrag != b.angularDrag || rb.useGravity != b.useGravity || b.gravityDirty ||
           static_cast<int>(rb.collisionDetectionMode) != b.ccd;
}

void WorldImpl::sortBodies() {
    for (BodyState* b : bodies_) {
        GameObject* parent = b->object->transform().parent();
        b->parentObject = parent;
        b->parentBody = nullptr;
        if (parent) {
            auto* prb = parent->getComponent<Rigidbody>();
            if (prb && prb->state() && prb->state()->inWorld && parent->transform().lossyScale() == Vec3::one())
                b->parentBody = prb->state();
        }
        int d = 0;
        for (GameObject* p = parent; p; p = p->transform().parent()) ++d;
        b->depth = d;
    }
    std::stable_sort(bodies_.begin(), bodies_.end(),
                     [](const BodyState* x, const BodyState* y) { return x->depth < y->depth; });
    bodiesUnsorted_ = false;
    relist();
}

}  // namespace eng::detail
