#include "engine/physics/WorldImpl.h"

#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/SpringJoint.h"
#include "engine/time/Time.h"

namespace eng::detail {

namespace {

// The world whose step is running: Bullet's contact callbacks are global functions.
WorldImpl* gStepping = nullptr;

constexpr float kMinMass = 1e-4f;

bool finite(const btTransform& t) {
    const btVector3& o = t.getOrigin();
    btQuaternion q = t.getRotation();
    return std::isfinite(o.x()) && std::isfinite(o.y()) && std::isfinite(o.z()) && std::isfinite(q.x()) &&
           std::isfinite(q.y()) && std::isfinite(q.z()) && std::isfinite(q.w());
}

Vec3 absScale(Vec3 s) { return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}; }

// Drag as a damping factor per second: a drag d removes the fraction d * dt / (1 + d * dt)
// of the velocity each step, the usual game-engine meaning (10 stops a body within a
// second or so, 0 never slows it).
float dampingOf(float drag) {
    if (!(drag > 0)) return 0;
    const float dt = Time::kFixedDeltaTime;
    float perStep = 1.f / (1.f + drag * dt);
    return std::clamp(1.f - std::pow(perStep, 1.f / dt), 0.f, 1.f);
}

const PhysicMaterial kDefaultMaterial{};

float combine(float a, Combine ma, float b, Combine mb) {
    // The later mode in Average < Minimum < Multiply < Maximum wins.
    auto rank = [](Combine c) {
        switch (c) {
            case Combine::Average: return 0;
            case Combine::Minimum: return 1;
            case Combine::Multiply: return 2;
            case Combine::Maximum: return 3;
        }
        return 0;
    };
    Combine m = rank(ma) >= rank(mb) ? ma : mb;
    switch (m) {
        case Combine::Average: return (a + b) * 0.5f;
        case Combine::Minimum: return std::min(a, b);
        case Combine::Multiply: return a * b;
        case Combine::Maximum: return std::max(a, b);
    }
    return a;
}

}  // namespace

// Bullet's world, noting the contacts that swept bodies predict.
class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    DynamicsWorld(WorldImpl& owner, btDispatcher* d, btBroadphaseInterface* b, btConstraintSolver* s,
                  btCollisionConfiguration* c)
        : btDiscreteDynamicsWorld(d, b, s, c), owner_(owner) {}

protected:
    void createPredictiveContacts(btScalar timeStep) override {
        btDiscreteDynamicsWorld::createPredictiveContacts(timeStep);
        for (int i = 0; i < m_predictiveManifolds.size(); ++i) {
            const btPersistentManifold* m = m_predictiveManifolds[i];
            auto velocity = [](const btCollisionObject* o) {
                const btRigidBody* b = btRigidBody::upcast(o);
                return b ? b->getLinearVelocity() : btVector3(0, 0, 0);
            };
            owner_.predicted_.push_back(
                {m->getBody0(), m->getBody1(), velocity(m->getBody0()), velocity(m->getBody1()), owner_.stepCount_});
        }
    }

private:
    WorldImpl& owner_;
};

WorldImpl::WorldImpl(Engine& engine, Scene& scene, int solverIterations) : engine_(engine), scene_(scene) {
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<DynamicsWorld>(*this, dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
    world_->setGravity(toBt(gravity_));
    world_->getSolverInfo().m_numIterations = solverIterations;
    started_.reserve(256);
    events_.reserve(256);
    points_.reserve(1024);
    scratch_ = std::make_unique<Collision>();
    scratch_->contacts.reserve(16);
}

WorldImpl::~WorldImpl() {
    for (auto& j : joints_) {
        dropJoint(*j);
        j->joint->setState(nullptr);
    }
    for (auto& m : movers_) {
        world_->removeCollisionObject(m->object.get());
        m->controller->setState(nullptr);
    }
    for (auto& c : colliderStore_) {
        if (c->object) world_->removeCollisionObject(c->object.get());
        c->collider->setState(nullptr);
    }
    for (auto& b : bodyStore_) {
        if (b->inWorld) world_->removeRigidBody(b->body.get());
        b->rb->setState(nullptr);
    }
    world_.reset();
}

Log& WorldImpl::log() { return engine_.log(); }

void WorldImpl::setGravity(Vec3 g) {
    if (!g.isFinite()) {
        log().warning("Physics: ignored a non-finite gravity");
        return;
    }
    gravity_ = g;
    world_->setGravity(toBt(g));
    for (BodyState* b : bodies_) b->gravityDirty = true;  // re-applied next step
}

btTransform WorldImpl::worldPoseOf(const GameObject& o, const btVector3& offset) const {
    const Transform& t = o.transform();
    btQuaternion q = toBt(t.rotation());
    btTransform tr(q, toBt(t.position()));
    if (!offset.isZero()) tr.setOrigin(tr.getOrigin() + tr.getBasis() * offset);
    return tr;
}

// ---------------------------------------------------------------- registration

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
    std::erase(bodies_, s);
    std::erase(pendingBodies_, s);
    rb.setState(nullptr);
    std::erase_if(bodyStore_, [s](const auto& p) { return p.get() == s; });
}

void WorldImpl::addCollider(Collider& c) {
    if (c.state()) return;
    auto s = std::make_unique<ColliderState>();
    s->collider = &c;
    s->world = this;
    s->id = c.id();
    s->order = nextOrder_++;
    c.setState(s.get());
    s->inPending = true;
    pendingColliders_.push_back(s.get());
    colliderStore_.push_back(std::move(s));
}

void WorldImpl::detachCollider(ColliderState& s) {
    if (s.body) {
        BodyState& b = *s.body;
        std::erase(b.colliders, &s);
        std::erase(b.triggers, &s);
        b.shapeDirty = true;
        if (!b.inPending) {
            b.inPending = true;
            pendingBodies_.push_back(&b);
        }
        s.body = nullptr;
        s.childIndex = -1;
    }
    destroyColliderObject(s);
}

void WorldImpl::destroyColliderObject(ColliderState& s) {
    if (s.object) {
        removeObject(s.object.get());
        s.object.reset();
        std::erase(statics_, &s);
    }
}

void WorldImpl::removeCollider(Collider& c) {
    ColliderState* s = c.state();
    if (!s) return;
    detachCollider(*s);
    retireShape(*s);
    std::erase(pendingColliders_, s);
    c.setState(nullptr);
    std::erase_if(colliderStore_, [s](const auto& p) { return p.get() == s; });
}

void WorldImpl::refreshCollider(Collider& c) {
    ColliderState* s = c.state();
    if (!s) return;
    s->shapeBuilt = false;
    if (!s->inPending) {
        s->inPending = true;
        pendingColliders_.push_back(s);
    }
}

void WorldImpl::refreshJoint(Joint& j) {
    JointState* s = j.state();
    if (!s) return;
    s->dirty = true;
    if (!s->inPending) {
        s->inPending = true;
        pendingJoints_.push_back(s);
    }
}

void WorldImpl::refreshBody(BodyState& b) {
    b.shapeDirty = true;
    if (!b.inPending) {
        b.inPending = true;
        pendingBodies_.push_back(&b);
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

void WorldImpl::addMover(CharacterController& cc) {
    if (cc.state()) return;
    auto m = std::make_unique<MoverState>();
    m->controller = &cc;
    m->world = this;
    Vec3 sc = absScale(cc.transform().lossyScale());
    m->radius = std::max(1e-3f, cc.radius * std::max(sc.x, sc.z));
    m->height = std::max(2 * m->radius, cc.height * sc.y);
    m->shape = std::make_unique<btCapsuleShape>(m->radius, m->height - 2 * m->radius);
    m->object = std::make_unique<btCollisionObject>();
    m->object->setCollisionShape(m->shape.get());
    m->object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    m->object->forceActivationState(DISABLE_DEACTIVATION);
    m->object->setUserPointer(static_cast<Owner*>(m.get()));
    m->object->setWorldTransform(worldPoseOf(cc.gameObject(), toBt(scale(cc.center, sc))));
    world_->addCollisionObject(m->object.get(), kGroupMover, kMaskMover);
    cc.setState(m.get());
    movers_.push_back(std::move(m));
}

void WorldImpl::removeMover(CharacterController& cc) {
    MoverState* m = cc.state();
    if (!m) return;
    removeObject(m->object.get());
    cc.setState(nullptr);
    std::erase_if(movers_, [m](const auto& p) { return p.get() == m; });
}

// ---------------------------------------------------------------- building

void WorldImpl::retireShape(ColliderState& s) {
    if (s.shape) retiredShapes_.push_back(std::move(s.shape));
    if (s.meshData) retiredMeshes_.push_back(std::move(s.meshData));
}

void WorldImpl::buildShape(ColliderState& s) {
    Collider& c = *s.collider;
    retireShape(s);
    Vec3 sc = absScale(c.transform().lossyScale());
    switch (c.kind()) {
        case Collider::Kind::Box: {
            auto& b = static_cast<BoxCollider&>(c);
            Vec3 half = scale(absScale(b.size), sc) * 0.5f;
            half = {std::max(half.x, 1e-3f), std::max(half.y, 1e-3f), std::max(half.z, 1e-3f)};
            auto shape = std::make_unique<btBoxShape>(toBt(half));
            // Thin boxes: the default margin would round their edges away.
            float minHalf = std::min({half.x, half.y, half.z});
            if (minHalf < 0.2f) shape->setMargin(std::max(0.001f, minHalf * 0.2f));
            s.shape = std::move(shape);
            s.worldCenterOffset = scale(b.center, sc);
            s.volume = 8 * half.x * half.y * half.z;
            break;
        }
        case Collider::Kind::Sphere: {
            auto& sp = static_cast<SphereCollider&>(c);
            float r = std::max(1e-3f, std::fabs(sp.radius) * std::max({sc.x, sc.y, sc.z}));
            s.shape = std::make_unique<btSphereShape>(r);
            s.worldCenterOffset = scale(sp.center, sc);
            s.volume = 4.18879f * r * r * r;
            break;
        }
        case Collider::Kind::Capsule: {
            auto& cp = static_cast<CapsuleCollider&>(c);
            int axis = std::clamp(cp.direction, 0, 2);
            float along = axis == 0 ? sc.x : axis == 1 ? sc.y : sc.z;
            float across = axis == 0 ? std::max(sc.y, sc.z) : axis == 1 ? std::max(sc.x, sc.z) : std::max(sc.x, sc.y);
            float r = std::max(1e-3f, std::fabs(cp.radius) * across);
            float h = std::max(0.f, std::fabs(cp.height) * along - 2 * r);
            if (axis == 0)
                s.shape = std::make_unique<btCapsuleShapeX>(r, h);
            else if (axis == 1)
                s.shape = std::make_unique<btCapsuleShape>(r, h);
            else
                s.shape = std::make_unique<btCapsuleShapeZ>(r, h);
            s.worldCenterOffset = scale(cp.center, sc);
            s.volume = 3.14159f * r * r * (h + 1.33333f * r);
            break;
        }
        case Collider::Kind::Mesh: {
            auto& m = static_cast<MeshCollider&>(c);
            s.worldCenterOffset = {};
            s.volume = 0;
            if (!m.mesh || m.mesh->positions.empty()) break;
            bool convex = m.convex || s.body || s.trigger;
            Vec3 lo = m.mesh->boundsMin(), hi = m.mesh->boundsMax();
            Vec3 ext = scale(hi - lo, sc);
            s.volume = std::max(1e-6f, ext.x * ext.y * ext.z);
            if (convex) {
                auto hull = std::make_unique<btConvexHullShape>();
                for (Vec3 p : m.mesh->positions) hull->addPoint(toBt(scale(p, sc)), false);
                hull->recalcLocalAabb();
                s.shape = std::move(hull);
            } else {
                if (m.mesh->indices.size() < 3) break;
                auto tris = std::make_unique<btTriangleMesh>();
                const auto& pos = m.mesh->positions;
                const auto& idx = m.mesh->indices;
                for (size_t i = 0; i + 2 < idx.size(); i += 3) {
                    if (idx[i] >= pos.size() || idx[i + 1] >= pos.size() || idx[i + 2] >= pos.size()) continue;
                    tris->addTriangle(toBt(scale(pos[idx[i]], sc)), toBt(scale(pos[idx[i + 1]], sc)),
                                      toBt(scale(pos[idx[i + 2]], sc)));
                }
                if (tris->getNumTriangles() == 0) break;
                s.shape = std::make_unique<btBvhTriangleMeshShape>(tris.get(), true);
                s.meshData = std::move(tris);
            }
            break;
        }
    }
    s.shapeBuilt = true;
}

void WorldImpl::placeStatic(ColliderState& s, bool force) {
    const Transform& t = s.collider->transform();
    Vec3 p = t.position();
    Quat q = t.rotation();
    if (!force && p == s.lastPos && q == s.lastRot) return;
    s.lastPos = p;
    s.lastRot = q;
    btTransform tr(toBt(q), toBt(p));
    if (s.worldCenterOffset != Vec3{}) tr.setOrigin(tr.getOrigin() + tr.getBasis() * toBt(s.worldCenterOffset));
    s.object->setWorldTransform(tr);
    s.object->setInterpolationWorldTransform(tr);
    if (!force) world_->updateSingleAabb(s.object.get());
}

static void applyMaterialTo(btCollisionObject& o, const PhysicMaterial* m) {
    // Bullet multiplies the two sides' values; square roots make a pair of equal
    // materials come out at their own value. Pairs that need another combine carry the
    // material callback flag.
    const PhysicMaterial& mat = m ? *m : kDefaultMaterial;
    o.setFriction(std::sqrt(std::max(0.f, mat.dynamicFriction)));
    o.setRestitution(std::sqrt(std::clamp(mat.bounciness, 0.f, 1.f)));
    int flags = o.getCollisionFlags();
    if (m)
        flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    else
        flags &= ~btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    o.setCollisionFlags(flags);
}

void WorldImpl::resolveCollider(ColliderState& s) {
    Collider& c = *s.collider;
    BodyState* owner = nullptr;
    for (const GameObject* o = &c.gameObject(); o; o = o->transform().parent()) {
        auto* rb = o->getComponent<Rigidbody>();
        if (rb && rb->state() && rb->isActiveAndEnabled()) {
            owner = rb->state();
            break;
        }
    }
    bool trigger = c.isTrigger;
    bool unchanged = s.shapeBuilt && owner == s.body && trigger == s.trigger && (s.body ? true : s.object != nullptr);
    if (unchanged) return;
    detachCollider(s);
    s.trigger = trigger;
    s.body = owner;  // read by buildShape (meshes on bodies are convex)
    buildShape(s);
    s.materialSeen = c.material.get();
    if (!s.shape) {
        s.body = nullptr;
        return;  // an empty mesh: nothing to collide with
    }
    if (trigger || !owner) {
        s.object = std::make_unique<btCollisionObject>();
        s.object->setCollisionShape(s.shape.get());
        int flags = btCollisionObject::CF_STATIC_OBJECT;
        if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        s.object->setCollisionFlags(flags);
        s.object->setUserPointer(static_cast<Owner*>(&s));
        applyMaterialTo(*s.object, c.material.get());
        placeStatic(s, true);
        // Static shapes sleep: pairs with them are tested only while the other side moves.
        s.object->forceActivationState(ISLAND_SLEEPING);
        world_->addCollisionObject(s.object.get(), trigger ? kGroupTrigger : kGroupStatic,
                                   trigger ? kMaskTrigger : kMaskStatic);
        statics_.push_back(&s);
        if (trigger && owner)
            owner->triggers.push_back(&s);  // moves with the body's object
        else
            s.body = nullptr;
    } else {
        owner->colliders.push_back(&s);
        owner->shapeDirty = true;
        if (!owner->inPending) {
            owner->inPending = true;
            pendingBodies_.push_back(owner);
        }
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
        b.body = std::make_unique<btRigidBody>(info);
        b.body->setUserPointer(static_cast<Owner*>(&b));
        b.body->setLinearVelocity(toBt(rb.velocity_));
        b.body->setAngularVelocity(toBt(rb.angularVelocity_));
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
    b.shapeDirty = false;
    applySettings(b);
    b.writtenLocalPos = t.localPosition();
    b.writtenLocalRot = t.localRotation();
    b.written = true;
    bodiesUnsorted_ = true;
}

void WorldImpl::applySettings(BodyState& b) {
    Rigidbody& rb = *b.rb;
    btRigidBody& body = *b.body;
    bool regroup = false;
    float mass = rb.mass;
    if (!std::isfinite(mass)) {
        log().warning("Physics: ignored a non-finite mass on '" + b.object->path() + "'");
        rb.mass = mass = b.mass > 0 ? b.mass : 1;
    }
    mass = std::max(mass, kMinMass);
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
        if (rb.collisionDetectionMode == CollisionDetectionMode::Discrete) {
            body.setCcdMotionThreshold(0);
            body.setCcdSweptSphereRadius(0);
        } else {
            btVector3 lo, hi;
            b.shape->getAabb(btTransform::getIdentity(), lo, hi);
            btVector3 ext = (hi - lo) * 0.5f;
            float minHalf = std::max(1e-3f, std::min({ext.x(), ext.y(), ext.z()}));
            // Sweep whenever a step moves the body by more than a fraction of its size.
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
    return rb.mass != b.massField || rb.isKinematic != b.kinematic || rb.drag != b.drag ||
           rb.angularDrag != b.angularDrag || rb.useGravity != b.useGravity || b.gravityDirty ||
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
}

void WorldImpl::flush() {
    if (pendingColliders_.empty() && pendingBodies_.empty() && pendingJoints_.empty()) {
        // No body is waiting for a rebuild, so none points at a retired shape.
        if (!retiredShapes_.empty() || !retiredMeshes_.empty()) {
            retiredShapes_.clear();
            retiredMeshes_.clear();
        }
        return;
    }
    // New bodies take over the colliders below them.
    for (BodyState* b : pendingBodies_) {
        if (b->body) continue;
        std::vector<Collider*> below;
        b->object->getComponentsInChildren(below, false);
        for (Collider* c : below)
            if (ColliderState* cs = c->state(); cs && !cs->inPending) {
                cs->inPending = true;
                pendingColliders_.push_back(cs);
            }
    }
    // A collider may be resolved while the list grows (a body losing its colliders).
    for (size_t i = 0; i < pendingColliders_.size(); ++i) {
        ColliderState* c = pendingColliders_[i];
        c->inPending = false;
        resolveCollider(*c);
    }
    pendingColliders_.clear();
    for (size_t i = 0; i < pendingBodies_.size(); ++i) {
        BodyState* b = pendingBodies_[i];
        b->inPending = false;
        bool fresh = !b->body;
        if (b->shapeDirty || fresh) rebuildBody(*b);
        if (fresh) bodies_.push_back(b);
        // Joints waiting for this body may be built now.
        for (auto& j : joints_)
            if (j->dirty && !j->inPending) {
                j->inPending = true;
                pendingJoints_.push_back(j.get());
            }
    }
    pendingBodies_.clear();
    if (bodiesUnsorted_) sortBodies();
    for (JointState* j : pendingJoints_) {
        j->inPending = false;
        if (j->dirty) buildJoint(*j);
    }
    pendingJoints_.clear();
    // Every body now uses its current shapes.
    retiredShapes_.clear();
    retiredMeshes_.clear();
}

// ---------------------------------------------------------------- joints

void WorldImpl::dropJoint(JointState& j) {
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
            c = std::make_unique<btConeTwistConstraint>(ra, *b->body, frameA, frameB);
        } else {
            c = std::make_unique<btConeTwistConstraint>(ra, frameA);
        }
        c->setLimit(s1, s2, halfSpan);
        world_->addConstraint(c.get(), !joint.enableCollision);
        j.constraint = std::move(c);
    }
    // Spring joints apply their force each step (applySprings); no Bullet constraint.
    ra.activate(true);
    if (b) b->body->activate(true);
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

// ---------------------------------------------------------------- stepping

void WorldImpl::checkColliderFields(ColliderState& c) {
    if (c.collider->isTrigger != c.trigger && c.shapeBuilt) {
        refreshCollider(*c.collider);
        return;
    }
    const void* m = c.collider->material.get();
    if (m != c.materialSeen) {
        // A material given since the last step: the pair needs the combine callback.
        c.materialSeen = m;
        btCollisionObject* o = c.object ? c.object.get() : (c.body ? c.body->body.get() : nullptr);
        if (o) o->setCollisionFlags(o->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    }
}

void WorldImpl::preStep(float dt) {
    flush();
    // A connected body assigned straight to the field rebuilds its joint.
    for (auto& j : joints_)
        if (j->joint->connectedBody.id() != j->connectedSeen) refreshJoint(*j->joint);
    flush();
    const size_t count = bodies_.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + 8 < count) __builtin_prefetch(bodies_[i + 8]);
        if (i + 4 < count) {
            const BodyState* ahead = bodies_[i + 4];
            __builtin_prefetch(ahead->rb);
            __builtin_prefetch(ahead->body.get());
            __builtin_prefetch(&ahead->object->transform());
        }
        BodyState& b = *bodies_[i];
        btRigidBody& body = *b.body;
        const Transform& t = b.object->transform();
        // Asleep and untouched: nothing to do. Other field writes to a sleeping body
        // apply once it wakes; it feels none of them before.
        if (!body.isActive() && !b.hasMovePos && !b.hasMoveRot && b.rb->isKinematic == b.kinematic &&
            t.localPosition() == b.writtenLocalPos && t.localRotation() == b.writtenLocalRot)
            continue;
        // Trigger flags and materials written since the last step (for a sleeping body,
        // once it wakes).
        for (ColliderState* c : b.colliders) checkColliderFields(*c);
        if (settingsChanged(b)) applySettings(b);
        if (b.kinematic) {
            btTransform target;
            if (b.hasMovePos || b.hasMoveRot) {
                target = body.getWorldTransform();
                btTransform objPose(target.getRotation(), target.getOrigin() - target.getBasis() * b.com);
                if (b.hasMoveRot) objPose.setRotation(toBt(b.moveRot));
                if (b.hasMovePos) objPose.setOrigin(toBt(b.movePos));
                target = btTransform(objPose.getRotation(), objPose.getOrigin() + objPose.getBasis() * b.com);
            } else {
                target = worldPoseOf(*b.object, b.com);
            }
            // Bullet derives the kinematic velocity from this move over the step.
            if (!(target == body.getWorldTransform())) body.setWorldTransform(target);
        } else if (b.hasMovePos || b.hasMoveRot) {
            btTransform cur = body.getWorldTransform();
            btTransform objPose(cur.getRotation(), cur.getOrigin() - cur.getBasis() * b.com);
            if (b.hasMoveRot) objPose.setRotation(toBt(b.moveRot));
            if (b.hasMovePos) objPose.setOrigin(toBt(b.movePos));
            btTransform target(objPose.getRotation(), objPose.getOrigin() + objPose.getBasis() * b.com);
            body.setWorldTransform(target);
            body.setInterpolationWorldTransform(target);
            body.activate(true);
        } else if (b.written && (t.localPosition() != b.writtenLocalPos || t.localRotation() != b.writtenLocalRot)) {
            // Code moved the object: the body goes there, keeping its velocity.
            btTransform target = worldPoseOf(*b.object, b.com);
            if (finite(target)) {
                body.setWorldTransform(target);
                body.setInterpolationWorldTransform(target);
                body.activate(true);
            }
            b.writtenLocalPos = t.localPosition();
            b.writtenLocalRot = t.localRotation();
        }
    }
    for (size_t i = 0; i < statics_.size(); ++i) {
        checkColliderFields(*statics_[i]);
        placeStatic(*statics_[i], false);
    }
    flush();  // colliders whose trigger flag changed
    for (auto& m : movers_) {
        // Movers are where their object is (code may have placed the player).
        const CharacterController& cc = *m->controller;
        const Transform& t = cc.transform();
        btTransform pose(btQuaternion::getIdentity(), toBt(t.position() + scale(cc.center, t.lossyScale())));
        if (!(pose == m->object->getWorldTransform())) {
            m->object->setWorldTransform(pose);
            world_->updateSingleAabb(m->object.get());
        }
    }
    if (springCount_ > 0) applySprings(dt);
}

void WorldImpl::postStep() {
    const size_t count = bodies_.size();
    for (size_t i = 0; i < count; ++i) {
        // The bodies, their Bullet bodies and their transforms lie all over the heap:
        // fetching a few ahead hides most of the memory latency of this pass.
        if (i + 8 < count) __builtin_prefetch(bodies_[i + 8]);
        if (i + 4 < count) {
            const BodyState* ahead = bodies_[i + 4];
            __builtin_prefetch(ahead->body.get());
            __builtin_prefetch(reinterpret_cast<const char*>(ahead->body.get()) + 64);
            __builtin_prefetch(&ahead->object->transform());
        }
        BodyState& b = *bodies_[i];
        btRigidBody& body = *b.body;
        bool moved = b.hasMovePos || b.hasMoveRot;
        b.hasMovePos = b.hasMoveRot = false;
        if (b.kinematic && !moved) continue;
        if (!b.kinematic && !body.isActive() && b.written) continue;
        btTransform tr = body.getWorldTransform();
        btQuaternion q = tr.getRotation();
        const btVector3& o = tr.getOrigin();
        bool ok = std::isfinite(o.x() + o.y() + o.z() + q.x() + q.y() + q.z() + q.w()) &&
                  std::isfinite(body.getLinearVelocity().length2() + body.getAngularVelocity().length2());
        if (!ok) {
            log().error("Physics: the body of '" + b.object->path() +
                        "' went non-finite; it was put back at its last good pose and stopped");
            tr = b.lastGood;
            q = tr.getRotation();
            body.setWorldTransform(tr);
            body.setInterpolationWorldTransform(tr);
            body.setLinearVelocity(btVector3(0, 0, 0));
            body.setAngularVelocity(btVector3(0, 0, 0));
            body.clearForces();
        } else {
            b.lastGood = tr;
        }
        Quat rot = toEng(q);
        Vec3 pos = b.com.isZero() ? toEng(tr.getOrigin()) : toEng(tr.getOrigin() - tr.getBasis() * b.com);
        Transform& t = b.object->transform();
        GameObject* parent = t.parent();
        if (parent != b.parentObject) bodiesUnsorted_ = true;
        if (!parent) {
            t.setLocalPosition(pos);
            t.setLocalRotation(rot);
        } else if (b.parentBody && parent == b.parentObject && b.parentBody->poseStep == stepCount_) {
            // The parent body was written just before (parents come first): its object's
            // world pose is known without walking the hierarchy.
            Quat inv = b.parentBody->objectRot.conjugate();
            t.setLocalPosition(inv * (pos - b.parentBody->objectPos));
            t.setLocalRotation(inv * rot);
        } else {
            t.setPosition(pos);
            t.setRotation(rot);
        }
        b.objectPos = pos;
        b.objectRot = rot;
        b.poseStep = stepCount_;
        b.writtenLocalPos = t.localPosition();
        b.writtenLocalRot = t.localRotation();
        b.written = true;
    }
    if (bodiesUnsorted_) sortBodies();
}

void WorldImpl::step(float dt) {
    preStep(dt);
    started_.clear();
    ++stepCount_;
    // Predictions older than the last step have served (or never became contacts).
    std::erase_if(predicted_, [this](const PredictedContact& p) { return p.step + 1 < stepCount_; });
    ContactStartedCallback oldStarted = gContactStartedCallback;
    ContactEndedCallback oldEnded = gContactEndedCallback;
    ContactAddedCallback oldAdded = gContactAddedCallback;
    gStepping = this;
    gContactStartedCallback = &WorldImpl::onContactStarted;
    gContactEndedCallback = &WorldImpl::onContactEnded;
    gContactAddedCallback = &WorldImpl::onContactAdded;
    world_->stepSimulation(dt, 0);
    gContactStartedCallback = oldStarted;
    gContactEndedCallback = oldEnded;
    gContactAddedCallback = oldAdded;
    gStepping = nullptr;
    // Contacts that really ended: their triggers may be entered again.
    for (const EndedContact& e : ended_) {
        std::erase_if(triggerPairs_, [&e](const TriggerPair& p) { return p.manifold == e.manifold; });
        std::erase_if(triggerManifolds_, [&e](const TriggerManifold& t) { return t.manifold == e.manifold; });
    }
    ended_.clear();
    postStep();
    collectEvents();
    for (const ContactEvent& e : events_) {
        deliver(e, 0);
        deliver(e, 1);
    }
}

// ---------------------------------------------------------------- contacts

void WorldImpl::onContactStarted(btPersistentManifold* const& m) {
    WorldImpl* w = gStepping;
    if (!w) return;
    for (size_t i = 0; i < w->ended_.size(); ++i) {
        const EndedContact& e = w->ended_[i];
        if (e.manifold == m && e.body0 == m->getBody0() && e.body1 == m->getBody1()) {
            w->ended_.erase(w->ended_.begin() + static_cast<std::ptrdiff_t>(i));
            return;  // the same contact, going on
        }
    }
    auto velocity = [](const btCollisionObject* o) {
        const btRigidBody* b = btRigidBody::upcast(o);
        return b ? b->getLinearVelocity() : btVector3(0, 0, 0);
    };
    w->started_.push_back({m, velocity(m->getBody0()), velocity(m->getBody1())});
}

void WorldImpl::onContactEnded(btPersistentManifold* const& m) {
    WorldImpl* w = gStepping;
    if (!w) return;
    w->ended_.push_back({m, m->getBody0(), m->getBody1()});
    // A manifold that started and ended within the step reports nothing.
    std::erase_if(w->started_, [m](const StartedContact& s) { return s.manifold == m; });
}

bool WorldImpl::onContactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                               const btCollisionObjectWrapper* w1, int, int index1) {
    WorldImpl* w = gStepping;
    if (!w) return false;
    Collider* c0 = w->colliderComponent(w0->getCollisionObject(), index0);
    Collider* c1 = w->colliderComponent(w1->getCollisionObject(), index1);
    const PhysicMaterial& m0 = c0 ? c0->sharedMaterial() : kDefaultMaterial;
    const PhysicMaterial& m1 = c1 ? c1->sharedMaterial() : kDefaultMaterial;
    cp.m_combinedFriction =
        std::max(0.f, combine(m0.dynamicFriction, m0.frictionCombine, m1.dynamicFriction, m1.frictionCombine));
    cp.m_combinedRestitution =
        std::clamp(combine(m0.bounciness, m0.bounceCombine, m1.bounciness, m1.bounceCombine), 0.f, 1.f);
    return true;
}

ColliderState* WorldImpl::colliderOf(const btCollisionObject* o, int index) const {
    if (!o) return nullptr;
    auto* owner = static_cast<Owner*>(o->getUserPointer());
    if (!owner) return nullptr;
    if (owner->type == Owner::Type::Collider) return static_cast<ColliderState*>(owner);
    if (owner->type != Owner::Type::Body) return nullptr;
    auto* b = static_cast<BodyState*>(owner);
    if (b->colliders.empty()) return nullptr;
    if (b->compound && index >= 0 && index < static_cast<int>(b->colliders.size())) return b->colliders[index];
    return b->colliders[0];
}

Collider* WorldImpl::colliderComponent(const btCollisionObject* o, int index) const {
    ColliderState* s = colliderOf(o, index);
    return s ? s->collider : nullptr;
}

Rigidbody* WorldImpl::bodyOf(const btCollisionObject* o) {
    if (!o) return nullptr;
    auto* owner = static_cast<Owner*>(o->getUserPointer());
    if (!owner) return nullptr;
    if (owner->type == Owner::Type::Body) return static_cast<BodyState*>(owner)->rb;
    if (owner->type == Owner::Type::Collider) {
        auto* c = static_cast<ColliderState*>(owner);
        return c->body ? c->body->rb : nullptr;
    }
    return nullptr;
}

void WorldImpl::forgetTriggerPairs(const btCollisionObject* o) {
    if (!o || triggerManifolds_.empty()) return;
    std::erase_if(triggerPairs_, [o](const TriggerPair& p) { return p.triggerObject == o || p.otherObject == o; });
    // The object's manifolds are freed with it.
    std::erase_if(triggerManifolds_,
                  [o](const TriggerManifold& t) { return t.manifold->getBody0() == o || t.manifold->getBody1() == o; });
}

void WorldImpl::noteTriggerPoints(const btPersistentManifold& m, bool triggerFirst) {
    const btCollisionObject* to = triggerFirst ? m.getBody0() : m.getBody1();
    const btCollisionObject* oo = triggerFirst ? m.getBody1() : m.getBody0();
    for (int i = 0; i < m.getNumContacts(); ++i) {
        const btManifoldPoint& p = m.getContactPoint(i);
        ColliderState* t = colliderOf(to, triggerFirst ? p.m_index0 : p.m_index1);
        ColliderState* other = colliderOf(oo, triggerFirst ? p.m_index1 : p.m_index0);
        if (!t || !other || !t->trigger || other->trigger) continue;
        bool known = false;
        for (const TriggerPair& q : triggerPairs_)
            if (q.trigger == t->id && q.other == other->id) known = true;
        if (known) continue;
        triggerPairs_.push_back({&m, to, oo, t->id, other->id});
        ContactEvent e;
        e.trigger = true;
        e.collider[0] = t->id;
        e.collider[1] = other->id;
        e.body[0] = t->body ? t->body->rb->id() : ObjectId{};
        e.body[1] = other->body ? other->body->rb->id() : ObjectId{};
        events_.push_back(e);
    }
}

void WorldImpl::collectEvents() {
    events_.clear();
    points_.clear();
    // A body of several colliders may bring more of them into a trigger while its first
    // contact with it lasts.
    for (const TriggerManifold& tm : triggerManifolds_) {
        const btCollisionObject* oo = tm.triggerFirst ? tm.manifold->getBody1() : tm.manifold->getBody0();
        auto* owner = static_cast<Owner*>(oo->getUserPointer());
        if (owner && owner->type == Owner::Type::Body && static_cast<BodyState*>(owner)->compound)
            noteTriggerPoints(*tm.manifold, tm.triggerFirst);
    }
    for (const StartedContact& s : started_) {
        btPersistentManifold* m = s.manifold;
        int n = m->getNumContacts();
        if (n == 0) continue;
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        auto* own0 = static_cast<Owner*>(o0->getUserPointer());
        auto* own1 = static_cast<Owner*>(o1->getUserPointer());
        if (!own0 || !own1) continue;
        // Character movers report nothing here: they are not colliders.
        if (own0->type == Owner::Type::Mover || own1->type == Owner::Type::Mover) continue;
        const btManifoldPoint& first = m->getContactPoint(0);
        ColliderState* c0 = colliderOf(o0, first.m_index0);
        ColliderState* c1 = colliderOf(o1, first.m_index1);
        if (!c0 || !c1) continue;
        ContactEvent e;
        if (c0->trigger || c1->trigger) {
            if (c0->trigger && c1->trigger) continue;
            bool triggerFirst = c0->trigger;
            triggerManifolds_.push_back({m, triggerFirst});
            noteTriggerPoints(*m, triggerFirst);
            continue;
        }
        e.collider[0] = c0->id;
        e.collider[1] = c1->id;
        e.body[0] = c0->body ? c0->body->rb->id() : ObjectId{};
        e.body[1] = c1->body ? c1->body->rb->id() : ObjectId{};
        e.relative = s.velocity1 - s.velocity0;
        // A swept body was already slowed when its contact was predicted: the speed it
        // had then is the impact speed.
        for (size_t k = 0; k < predicted_.size(); ++k) {
            const PredictedContact& p = predicted_[k];
            if (p.body0 == o0 && p.body1 == o1)
                e.relative = p.velocity1 - p.velocity0;
            else if (p.body0 == o1 && p.body1 == o0)
                e.relative = p.velocity0 - p.velocity1;
            else
                continue;
            predicted_.erase(predicted_.begin() + static_cast<std::ptrdiff_t>(k));
            break;
        }
        e.firstPoint = static_cast<int>(points_.size());
        e.pointCount = n;
        for (int i = 0; i < n; ++i) {
            const btManifoldPoint& p = m->getContactPoint(i);
            ContactPointRec r;
            r.point = toEng((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
            r.normal = toEng(p.m_normalWorldOnB);
            ColliderState* pc0 = colliderOf(o0, p.m_index0);
            ColliderState* pc1 = colliderOf(o1, p.m_index1);
            r.collider[0] = pc0 ? pc0->id : c0->id;
            r.collider[1] = pc1 ? pc1->id : c1->id;
            r.separation = p.getDistance();
            points_.push_back(r);
        }
        events_.push_back(e);
    }
    started_.clear();
}

namespace {

template <class F>
void forEachReceiver(Collider& c, Rigidbody* body, F&& f) {
    GameObject* objects[2] = {&c.gameObject(), body ? &body->gameObject() : nullptr};
    if (objects[1] == objects[0]) objects[1] = nullptr;
    for (GameObject* o : objects) {
        if (!o) continue;
        // By index: a callback may add components.
        for (size_t i = 0; i < o->components().size(); ++i) {
            Component* comp = o->components()[i].get();
            if (comp->destroyed() || !comp->isActiveAndEnabled()) continue;
            f(*comp);
        }
    }
}

}  // namespace

void WorldImpl::deliver(const ContactEvent& e, int side) {
    int other = 1 - side;
    auto* self = static_cast<Collider*>(Object::find(e.collider[side]));
    auto* otherCollider = static_cast<Collider*>(Object::find(e.collider[other]));
    if (!self || !otherCollider || self->destroyed() || otherCollider->destroyed()) return;
    auto* selfBody = static_cast<Rigidbody*>(Object::find(e.body[side]));
    auto* otherBody = static_cast<Rigidbody*>(Object::find(e.body[other]));
    if (e.trigger) {
        forEachReceiver(*self, selfBody, [&](Component& comp) { comp.onTriggerEnter(*otherCollider); });
        return;
    }
    // The scratch record is reused for every report; callbacks run one at a time.
    Collision& c = *scratch_;
    c.collider = otherCollider;
    c.rigidbody = otherBody;
    c.gameObject = otherBody ? &otherBody->gameObject() : &otherCollider->gameObject();
    btVector3 rel = side == 0 ? e.relative : -e.relative;
    c.relativeVelocity = toEng(rel);
    c.contacts.clear();
    for (int i = 0; i < e.pointCount; ++i) {
        const ContactPointRec& r = points_[static_cast<size_t>(e.firstPoint + i)];
        ContactPoint p;
        p.point = r.point;
        p.normal = side == 0 ? r.normal : -r.normal;
        p.thisCollider = static_cast<Collider*>(Object::find(r.collider[side]));
        p.otherCollider = static_cast<Collider*>(Object::find(r.collider[other]));
        if (!p.thisCollider) p.thisCollider = self;
        if (!p.otherCollider) p.otherCollider = otherCollider;
        p.separation = r.separation;
        c.contacts.push_back(p);
    }
    forEachReceiver(*self, selfBody, [&](Component& comp) { comp.onCollisionEnter(c); });
}

}  // namespace eng::detail
