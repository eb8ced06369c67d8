#pragma once

// The physics world of the running scene, on Bullet 3.
//
// From a component:
//
//     #include "engine/physics/PhysicsWorld.h"
//
//     eng::RaycastHit hit;
//     eng::Ray ray{origin, direction.normalized()};
//     if (eng::physics(*this).raycast(ray, hit, 150)) {
//         // hit.collider, hit.rigidbody (null on static colliders), hit.point,
//         // hit.normal, hit.distance; hit.collider->gameObject().tag() ...
//     }
//     for (eng::Collider* c : eng::physics(*this).overlapSphere(centre, 3)) { ... }
//     eng::physics(*this).setGravity({0, -1.6f, 0});  // in a scene builder, say
//
// Queries see the colliders as of the last physics step plus any added or enabled
// since; an object moved by code since the last step is found where it was.
// Triggers are left out of queries unless setQueriesHitTriggers(true).

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/math/Ray.h"
#include "engine/math/Vec3.h"
#include "engine/physics/RaycastHit.h"

namespace eng {

class Collider;
class Component;
class Engine;
class Scene;

namespace detail {
class WorldImpl;
}

inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr uint32_t kAllLayers = 0xffffffffu;
// Every layer but "Ignore Raycast".
inline constexpr uint32_t kDefaultRaycastLayers = kAllLayers & ~(1u << kIgnoreRaycastLayer);

class PhysicsWorld : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    // Adds the physics to an engine (once); returns the existing one if already there.
    static PhysicsWorld& install(Engine& engine);
    // The engine's physics, or null when none was installed.
    static PhysicsWorld* of(Engine& engine);

    // Per scene: each new scene starts at (0, -9.81, 0).
    Vec3 gravity() const;
    void setGravity(Vec3 g);

    // The nearest hit within maxDistance on the colliders of the layers in layerMask.
    bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance = std::numeric_limits<float>::infinity(),
                 uint32_t layerMask = kDefaultRaycastLayers);
    // Every hit along the ray, nearest first.
    std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                       uint32_t layerMask = kDefaultRaycastLayers);
    // The colliders that touch or lie within the sphere. Order: by the distance from
    // `centre` to the collider's object position, nearest first; ties in the order the
    // colliders joined the world. Each collider appears once.
    std::vector<Collider*> overlapSphere(Vec3 centre, float radius, uint32_t layerMask = kAllLayers);

    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void setQueriesHitTriggers(bool on) { queriesHitTriggers_ = on; }

    // Per scene: a moving body whose centre falls below `y` has left the world (through a
    // floor, out of an open door) and is removed, or put back where it joined the world
    // when `putBack` is set (a scene that needs all its bodies). One log line each time.
    // Each new scene starts at y -100, removing.
    static constexpr float kDefaultFallLimit = -100;
    float fallLimit() const;
    void setFallLimit(float y, bool putBack = false);

    // Per scene: a character joint stretched further than this after a step has its
    // limb moved back onto the joint (0: never). Each new scene starts at 1 cm.
    static constexpr float kDefaultJointProjection = 0.01f;
    void setJointProjection(float metres);
    // The largest distance between the two anchors of any character joint right now.
    float largestJointGap() const;

    // Solver settings of every scene's world (the defaults suit ragdolls at 50 Hz).
    int solverIterations() const { return solverIterations_; }
    void setSolverIterations(int n);

    // Sleeping, for every scene's world: a body whose whole island has stayed slower than
    // its thresholds (m/s, rad/s) for two seconds sleeps until something touches or moves
    // it. A limb held by a character joint trembles at up to a few rad/s against the
    // joint's limits while its ragdoll lies still, so it has a spin threshold of its own
    // above that (Bullet's 1 rad/s kept most resting ragdolls awake for good); a free
    // body keeps Bullet's, so that one turning slowly in the air never stops mid-turn.
    static constexpr float kDefaultSleepSpeed = 0.8f;
    static constexpr float kDefaultSleepSpin = 1.f;
    static constexpr float kDefaultJointedSleepSpin = 5.f;
    float sleepSpeed() const { return sleepSpeed_; }
    float sleepSpin() const { return sleepSpin_; }
    float jointedSleepSpin() const { return jointedSleepSpin_; }
    void setSleepThresholds(float speed, float spin, float jointedSpin);

    // Number of bodies in the world (for tests and figures).
    int bodyCount() const;

    // ---- engine hooks ----
    void sceneCreated(Scene& scene) override;
    void sceneUnloading(Scene& scene) override;
    void fixedStep(float dt) override;
    // Rendered poses: each moving body drawn between its last two steps, as far as the
    // frame is into the next step, so that motion is smooth at any frame rate; its
    // transform holds the step's pose again before any component runs.
    void beforeRender() override;
    void afterRender() override;

    // ---- physics side: the world of the scene, or null outside a live scene ----
    detail::WorldImpl* impl() const { return impl_.get(); }
    detail::WorldImpl* implFor(const Scene& scene) const;

private:
    std::unique_ptr<detail::WorldImpl> impl_;
    Engine* engine_ = nullptr;
    bool queriesHitTriggers_ = false;
    int solverIterations_ = 10;
    float sleepSpeed_ = kDefaultSleepSpeed;
    float sleepSpin_ = kDefaultSleepSpin;
    float jointedSleepSpin_ = kDefaultJointedSleepSpin;
};

// The physics of the component's engine. The engine must have one installed.
PhysicsWorld& physics(const Component& component);

}  // namespace eng
