// The Bullet world of one scene: its construction and teardown, gravity, and the
// character movers' collision objects. Bodies, shapes, joints, the step and contacts each
// have a file of their own beside this one.
#include "engine/physics/WorldImpl.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/DynamicsWorld.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WorldDispatcher.h"

namespace eng::detail {

namespace {

// A Bullet body whose list of objects it does not collide with (its jointed neighbours)
// starts in the body's own memory instead of a small allocation of its own elsewhere:
// the narrow phase reads that list for every pair of the body, every step.
class WorldBody : public btRigidBody {
public:
    explicit WorldBody(const btRigidBodyConstructionInfo& info) : btRigidBody(info) {
        // Bullet moves the list to memory of its own if it outgrows this.
        m_objectsWithoutCollisionCheck.initializeFromBuffer(ignored_, 0, kInline);
    }

private:
    // Room for six ignored objects; adding a seventh makes Bullet copy the list to memory it
    // allocates itself.
    static constexpr int kInline = 6;
    const btCollisionObject* ignored_[kInline] = {};
};

}  // namespace

// Pool blocks are the size of WorldBody, not btRigidBody, because makeBody constructs the derived
// class in them.
WorldImpl::WorldImpl(Engine& engine, Scene& scene, int solverIterations)
    : engine_(engine), scene_(scene), bodyPool_(sizeof(WorldBody)) {
    // Each Bullet part takes raw pointers to the ones made before it, so this order must hold and
    // the parts must outlive the world.
    config_ = std::make_unique<btDefaultCollisionConfiguration>(worldCollisionInfo());
    dispatcher_ = std::make_unique<WorldDispatcher>(config_.get());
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

// Teardown goes from what refers to bodies down to the bodies: joints, movers, colliders, then
// bodies. Each component's state pointer is cleared on the way, since the components may outlive
// the records freed here.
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
        // A transform that has since been given another watcher keeps it; only this body's own
        // registration is cleared.
        if (b->object->transform().watcher() == b.get()) b->object->transform().setWatcher(nullptr);
        b->rb->setState(nullptr);
    }
    // The world goes while the dispatcher, broadphase and solver it points to still exist, as its
    // destructor uses them.
    world_.reset();
}

Log& WorldImpl::log() { return engine_.log(); }

// The deleter carries the pool's address, so a PooledBody must be destroyed before bodyPool_ is.
PooledBody WorldImpl::makeBody(const btRigidBody::btRigidBodyConstructionInfo& info) {
    return PooledBody(new (bodyPool_.allocate()) WorldBody(info), PooledBodyDelete{&bodyPool_});
}

void WorldImpl::setGravity(Vec3 g) {
    if (!g.isFinite()) {
        log().warning("Physics: ignored a non-finite gravity");
        return;
    }
    gravity_ = g;
    world_->setGravity(toBt(g));
    // Bullet's setGravity passes over sleeping bodies, so each body is flagged as well.
    for (BodyState* b : bodies_) b->gravityDirty = true;  // re-applied next step
}

// A refused limit leaves putBack_ unchanged too.
void WorldImpl::setFallLimit(float y, bool putBack) {
    if (!std::isfinite(y)) {
        log().warning("Physics: ignored a non-finite floor limit");
        return;
    }
    fallLimit_ = y;
    putBack_ = putBack;
}

void WorldImpl::setSleepThresholds(float speed, float spin, float jointedSpin) {
    sleepSpeed_ = speed;
    sleepSpin_ = spin;
    jointedSleepSpin_ = jointedSpin;
    for (BodyState* b : bodies())
        if (b->body) b->body->setSleepingThresholds(speed, spin);
    // Runs after the general pass so that jointed bodies end up with jointedSpin instead of spin.
    // Joints without a live constraint leave their bodies at the general values.
    for (auto& jp : joints_) {
        if (!jp->constraint) continue;
        if (jp->a && jp->a->body) jp->a->body->setSleepingThresholds(speed, jointedSpin);
        if (jp->b && jp->b->body) jp->b->body->setSleepingThresholds(speed, jointedSpin);
    }
}

// Zero, negative, NaN and infinite distances are all stored as 0: -0.1 becomes 0, while 0.05 is
// kept.
void WorldImpl::setJointProjection(float metres) { projectBeyond_ = std::isfinite(metres) && metres > 0 ? metres : 0; }

void WorldImpl::refuse(const GameObject& o, const std::string& field, float value, const char* outcome,
                       float replacement) {
    char shown[96];
    std::snprintf(shown, sizeof shown, "%g", static_cast<double>(value));
    // The value is copied out because the buffer is reused for the outcome. With value -1, outcome
    // "using" and replacement 1, the message ends "is out of range; using 1".
    std::string was = shown;
    std::snprintf(shown, sizeof shown, "%s %g", outcome, static_cast<double>(replacement));
    log().warning("Physics: " + field + " " + was + " on '" + o.path() + "' is out of range; " + shown);
}

float WorldImpl::largestJointGap() const {
    float largest = 0;
    for (const auto& j : joints_) {
        if (!j->constraint || !j->a || !j->a->body) continue;
        btVector3 pa = j->a->body->getWorldTransform() * j->anchorA;
        // With no second body, anchorB is already a world-space point; otherwise it is local to
        // body b.
        btVector3 pb = j->b ? j->b->body->getWorldTransform() * j->anchorB : j->anchorB;
        largest = std::max(largest, static_cast<float>((pb - pa).length()));
    }
    return largest;
}

btTransform WorldImpl::worldPoseOf(const GameObject& o, const btVector3& offset) const {
    const Transform& t = o.transform();
    btQuaternion q = toBt(t.rotation());
    btTransform tr(q, toBt(t.position()));
    // The offset is rotated but not scaled, so callers scale it first. An object at (5, 0, 0)
    // turned half round about y, with offset (1, 0, 0), gives origin (4, 0, 0).
    if (!offset.isZero()) tr.setOrigin(tr.getOrigin() + tr.getBasis() * offset);
    return tr;
}

void WorldImpl::addMover(CharacterController& cc) {
    if (cc.state()) return;
    auto m = std::make_unique<MoverState>();
    m->controller = &cc;
    m->world = this;
    Vec3 sc = absScale(cc.transform().lossyScale());
    m->radius = std::max(1e-3f, cc.radius * std::max(sc.x, sc.z));
    m->height = std::max(2 * m->radius, cc.height * sc.y);
    // Bullet's capsule height excludes the two caps. Radius 0.5 and height 2 give a middle part of
    // 1; a height of 0.6 was raised to 1 above, giving 0, a plain sphere.
    m->shape = std::make_unique<btCapsuleShape>(m->radius, m->height - 2 * m->radius);
    m->object = std::make_unique<btCollisionObject>();
    m->object->setCollisionShape(m->shape.get());
    m->object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    m->object->forceActivationState(DISABLE_DEACTIVATION);
    // The cast to Owner* matters: readers turn the void pointer straight back into an Owner*,
    // whose address may differ from the MoverState's.
    m->object->setUserPointer(static_cast<Owner*>(m.get()));
    m->object->setWorldTransform(worldPoseOf(cc.gameObject(), toBt(scale(cc.center, sc))));
    world_->addCollisionObject(m->object.get(), kGroupMover, kMaskMover);
    cc.setState(m.get());
    movers_.push_back(std::move(m));
}

void WorldImpl::removeMover(CharacterController& cc) {
    MoverState* m = cc.state();
    if (!m) return;
    // The object leaves the world before the erase below frees it along with its shape.
    removeObject(m->object.get());
    cc.setState(nullptr);
    std::erase_if(movers_, [m](const auto& p) { return p.get() == m; });
}

}  // namespace eng::detail
