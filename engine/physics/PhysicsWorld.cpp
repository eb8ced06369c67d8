/*
 * Holds the simulation of the current live scene and answers queries about it. sceneCreated makes
 * the WorldImpl, fixedStep drives it and sceneUnloading drops it; without one, queries come back
 * empty. A ray or overlap query checks its input, flushes the world, runs a Bullet test with a
 * callback, then takes or sorts what the callback kept. The callbacks filter twice: by whole
 * object before the exact test, and by single collider on each hit.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WorldImpl.h"

namespace eng {

namespace {

// Rays longer than this are cut: Bullet needs finite end points.
constexpr float kLongestRay = 1e5f;

bool layerIn(const Collider& c, uint32_t mask) {
    int layer = c.gameObject().layer();
    // The range check comes first because shifting by a negative count, or by 32 and more, is
    // undefined. Layer 3 passes a mask of 8, as 8 >> 3 leaves bit 0 set.
    if (layer < 0 || layer > 31) return false;
    return (mask >> layer) & 1u;
}

// Shared filter of the queries: only colliders (not character movers), triggers only
// when asked, and the layer mask.
detail::ColliderState* acceptable(const detail::WorldImpl& w, const btCollisionObject* o, int index, uint32_t mask,
                                  bool triggers) {
    detail::ColliderState* cs = w.colliderOf(o, index);
    if (!cs || !cs->collider) return nullptr;
    if (cs->trigger && !triggers) return nullptr;
    if (!layerIn(*cs->collider, mask)) return nullptr;
    return cs;
}

// Cheap test on the whole object before Bullet's exact one. Only an owner that is itself a single
// trigger collider is turned away here for being a trigger; acceptable() judges the very collider
// that was hit.
bool ownerIsQueryable(const btCollisionObject* o, bool triggers) {
    auto* owner = static_cast<detail::Owner*>(o->getUserPointer());
    if (!owner || owner->type == detail::Owner::Type::Mover) return false;
    if (!triggers && owner->type == detail::Owner::Type::Collider &&
        static_cast<detail::ColliderState*>(owner)->trigger)
        return false;
    return true;
}

struct RayCallback : btCollisionWorld::RayResultCallback {
    RayCallback(const detail::WorldImpl& w, const btVector3& from, const btVector3& to, float length, uint32_t mask,
                bool triggers, std::vector<RaycastHit>* all)
        : world(w), from(from), to(to), length(length), mask(mask), triggers(triggers), all(all) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!RayResultCallback::needsCollision(proxy)) return false;
        return ownerIsQueryable(static_cast<const btCollisionObject*>(proxy->m_clientObject), triggers);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        detail::ColliderState* cs = acceptable(world, r.m_collisionObject, index, mask, triggers);
        // Handing back the fraction unchanged leaves the ray at its length, so a refused collider
        // doesn't hide what lies behind it.
        if (!cs) return m_closestHitFraction;
        if (!all && r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                    : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        RaycastHit h;
        h.collider = cs->collider;
        h.rigidbody = cs->body ? cs->body->rb : nullptr;
        h.point = detail::toEng(from.lerp(to, r.m_hitFraction));
        h.normal = detail::toEng(n.safeNormalize());
        h.distance = r.m_hitFraction * length;
        // The fraction stays at 1 here, so Bullet goes on reporting hits at every distance.
        // m_collisionObject stays null too: hasHit() tells nothing in this mode, and raycastAll
        // reads the vector instead.
        if (all) {
            all->push_back(h);
            return m_closestHitFraction;
        }
        best = h;
        // hasHit() looks at this pointer, and the fraction below shortens the ray so that farther
        // hits are refused.
        m_collisionObject = r.m_collisionObject;
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }

    const detail::WorldImpl& world;
    btVector3 from, to;
    float length;
    uint32_t mask;
    bool triggers;
    std::vector<RaycastHit>* all;
    RaycastHit best;
};

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    OverlapCallback(const detail::WorldImpl& w, const btCollisionObject* probe, uint32_t mask, bool triggers)
        : world(w), probe(probe), mask(mask), triggers(triggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return o != probe && ownerIsQueryable(o, triggers);
    }

    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Bullet may pass the probe on either side; object and index must both come from the other
        // one.
        bool firstIsProbe = w0->getCollisionObject() == probe;
        const btCollisionObject* o = firstIsProbe ? w1->getCollisionObject() : w0->getCollisionObject();
        int index = firstIsProbe ? index1 : index0;
        // Bullet calls this for each contact point, so one collider can be entered several times;
        // overlapSphere removes the repeats.
        if (detail::ColliderState* cs = acceptable(world, o, index, mask, triggers)) found.push_back(cs);
        return 0;
    }

    const detail::WorldImpl& world;
    const btCollisionObject* probe;
    uint32_t mask;
    bool triggers;
    std::vector<detail::ColliderState*> found;
};

}  // namespace

namespace detail {

// Null when the scene isn't live, no PhysicsWorld is installed, or the one installed is simulating
// another scene, so callers must check.
WorldImpl* worldFor(const Component& c) {
    Scene& s = c.scene();
    if (!s.live()) return nullptr;
    PhysicsWorld* p = PhysicsWorld::of(s.engine());
    return p ? p->implFor(s) : nullptr;
}

}  // namespace detail

Transform* RaycastHit::transform() const {
    if (rigidbody) return &rigidbody->transform();
    return collider ? &collider->transform() : nullptr;
}

PhysicsWorld::PhysicsWorld() = default;
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::install(Engine& engine) {
    if (PhysicsWorld* p = engine.system<PhysicsWorld>()) return *p;
    PhysicsWorld& p = engine.addSystem<PhysicsWorld>();
    p.engine_ = &engine;
    // A scene made before the install has already had its creation announced, so its world is made
    // here.
    if (engine.hasScene()) p.sceneCreated(engine.scene());
    return p;
}

PhysicsWorld* PhysicsWorld::of(Engine& engine) { return engine.system<PhysicsWorld>(); }

PhysicsWorld& physics(const Component& component) { return PhysicsWorld::install(component.engine()); }

Vec3 PhysicsWorld::gravity() const { return impl_ ? impl_->gravity() : Vec3{0, -9.81f, 0}; }

void PhysicsWorld::setGravity(Vec3 g) {
    // Gravity is held by the scene's world alone, unlike the solver iterations and sleep
    // thresholds below: without a world the call does nothing.
    if (impl_) impl_->setGravity(g);
}

float PhysicsWorld::fallLimit() const { return impl_ ? impl_->fallLimit() : kDefaultFallLimit; }

void PhysicsWorld::setFallLimit(float y, bool putBack) {
    if (impl_) impl_->setFallLimit(y, putBack);
}

void PhysicsWorld::setJointProjection(float metres) {
    if (impl_) impl_->setJointProjection(metres);
}

float PhysicsWorld::largestJointGap() const { return impl_ ? impl_->largestJointGap() : 0; }

void PhysicsWorld::setSolverIterations(int n) {
    // 0 becomes 1 and 500 becomes 200. The member outlives the scene's world, and sceneCreated
    // passes it to the next one.
    solverIterations_ = std::clamp(n, 1, 200);
    if (impl_) impl_->world().getSolverInfo().m_numIterations = solverIterations_;
}

void PhysicsWorld::setSleepThresholds(float speed, float spin, float jointedSpin) {
    // Negative or non-finite values have no meaning as thresholds: refused.
    for (float v : {speed, spin, jointedSpin})
        if (!(v >= 0) || !std::isfinite(v)) return;
    sleepSpeed_ = speed;
    sleepSpin_ = spin;
    jointedSleepSpin_ = jointedSpin;
    if (impl_) impl_->setSleepThresholds(speed, spin, jointedSpin);
}

int PhysicsWorld::bodyCount() const {
    if (!impl_) return 0;
    impl_->flush();
    return impl_->bodyCount();
}

void PhysicsWorld::sceneCreated(Scene& scene) {
    engine_ = &scene.engine();
    // The old world goes before the new one is built, so the two never exist together; a scene
    // that isn't live leaves none.
    impl_.reset();
    if (scene.live()) {
        impl_ = std::make_unique<detail::WorldImpl>(scene.engine(), scene, solverIterations_);
        impl_->setSleepThresholds(sleepSpeed_, sleepSpin_, jointedSleepSpin_);
    }
}

void PhysicsWorld::sceneUnloading(Scene& scene) {
    // The scene is compared because a newer one may already have its world here, which the
    // unloading of another must not drop.
    if (impl_ && &impl_->scene() == &scene) impl_.reset();
}

void PhysicsWorld::fixedStep(float dt) {
    if (impl_) impl_->step(dt);
}

void PhysicsWorld::beforeRender() {
    if (impl_ && engine_) impl_->placeForRender(engine_->time().stepFraction());
}

void PhysicsWorld::afterRender() {
    if (impl_) impl_->restoreAfterRender();
}

detail::WorldImpl* PhysicsWorld::implFor(const Scene& scene) const {
    return impl_ && &impl_->scene() == &scene ? impl_.get() : nullptr;
}

bool PhysicsWorld::raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask) {
    hit = RaycastHit{};
    // Written so that a NaN distance fails too, which a test for maxDistance <= 0 would let
    // through. Infinity passes and is cut to kLongestRay below.
    if (!impl_ || !ray.origin.isFinite() || !ray.direction.isFinite() || !(maxDistance > 0)) return false;
    Vec3 dir = ray.direction.normalized();
    if (dir == Vec3{}) return false;
    impl_->flush();
    float length = std::min(maxDistance, kLongestRay);
    btVector3 from = detail::toBt(ray.origin), to = detail::toBt(ray.origin + dir * length);
    RayCallback cb(*impl_, from, to, length, layerMask, queriesHitTriggers_, nullptr);
    impl_->world().rayTest(from, to, cb);
    if (!cb.hasHit()) return false;
    hit = cb.best;
    return true;
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(const Ray& ray, float maxDistance, uint32_t layerMask) {
    std::vector<RaycastHit> hits;
    if (!impl_ || !ray.origin.isFinite() || !ray.direction.isFinite() || !(maxDistance > 0)) return hits;
    Vec3 dir = ray.direction.normalized();
    if (dir == Vec3{}) return hits;
    impl_->flush();
    float length = std::min(maxDistance, kLongestRay);
    btVector3 from = detail::toBt(ray.origin), to = detail::toBt(ray.origin + dir * length);
    RayCallback cb(*impl_, from, to, length, layerMask, queriesHitTriggers_, &hits);
    impl_->world().rayTest(from, to, cb);
    // Bullet doesn't report hits by distance. The sort is stable, so hits equally far keep the
    // order they were reported in.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<Collider*> PhysicsWorld::overlapSphere(Vec3 centre, float radius, uint32_t layerMask) {
    std::vector<Collider*> out;
    if (!impl_ || !centre.isFinite() || !(radius >= 0) || !std::isfinite(radius)) return out;
    impl_->flush();
    btSphereShape sphere(std::max(radius, 1e-4f));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), detail::toBt(centre)));
    OverlapCallback cb(*impl_, &probe, layerMask, queriesHitTriggers_);
    // The probe is never added to the world: contactTest takes it as it is, and both it and its
    // shape live only for this call.
    impl_->world().contactTest(&probe, cb);
    auto& found = cb.found;
    // Sorted by address just to bring repeats side by side for unique. Addresses can change from
    // run to run, so this order must not reach the caller.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    struct Entry {
        float d;
        uint64_t order;
        Collider* c;
    };
    std::vector<Entry> entries;
    entries.reserve(found.size());
    for (detail::ColliderState* cs : found)
        entries.push_back({distance(centre, cs->collider->transform().position()), cs->order, cs->collider});
    // Distance runs from the centre to the collider's transform, not its surface, and ties go by
    // the order number. Colliders at 2, 1 and 2 metres with orders 7, 9 and 3 come out as 9, 3, 7.
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.d != b.d ? a.d < b.d : a.order < b.order; });
    out.reserve(entries.size());
    for (const Entry& e : entries) out.push_back(e.c);
    return out;
}

}  // namespace eng
