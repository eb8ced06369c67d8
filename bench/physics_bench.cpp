// Physics benchmarks: the classic ragdoll stepped by our world against the same bodies
// and joints in two plain Bullet worlds, and queries against a scene of 136 ragdolls.
//
//   bench_physics --benchmark_format=json
//   bench_physics --benchmark_filter='RagdollStep/ragdolls:630'
//
// BM_RagdollStep/ragdolls:N/awake:A stands N ragdolls on a grid, lets them fall for a
// warm-up and then times each world's steps. awake:1 keeps every body awake (sleeping
// switched off in all worlds) after a one-second warm-up; awake:0 leaves sleeping on and
// times them after ten seconds, when they have come to rest.
//
// The worlds: ours; "raw", plain Bullet with our settings (0.02 s step, our solver and
// sleeping settings), which must end in exactly our poses; "defaults", plain Bullet with its own
// defaults and its usual 1/60 s step.
//
// Counters: ours_median_us, raw_median_us, defaults_median_us (per step), ratio_vs_raw
// (median over the timed steps of ours / raw for the same step), ratio_of_medians (ours
// median / raw median), ratio_vs_defaults (ours / defaults per simulated second: 50 of
// our steps against 60 of theirs), us_per_ragdoll (ours, median step / N), awake_bodies
// (ours, when timing ends), same_result (1 when ours and raw end in the same poses).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SweptWorld.h"
#include "engine/physics/WorldImpl.h"
#include "tests/engine/physics/ClassicRagdoll.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kStep = 0.02f;
constexpr float kDefaultStep = 1.f / 60;
constexpr double kOurStepsPerSecond = 50, kDefaultStepsPerSecond = 60;
constexpr int kTimedSteps = 100;
constexpr float kAwakeWarmUp = 1, kRestWarmUp = 10;  // simulated seconds before timing

// Where ragdoll i starts: each alone on a grid, standing.
eng::Vec3 placement(int i) { return {static_cast<float>(i % 20) * 2.5f, 0.05f, static_cast<float>(i / 20) * 2.5f}; }

struct OurScene {
    explicit OurScene(int n) {
        engine.log().setEcho(false);
        physics = &eng::PhysicsWorld::install(engine);
        engine.scenes().add("bench", [n](eng::Scene& s) {
            auto& floor = s.createObject("Floor");
            floor.transform().setPosition({0, -0.5f, 0});
            floor.addComponent<eng::BoxCollider>().size = {400, 1, 400};
            for (int i = 0; i < n; ++i) ragdoll::build(s, placement(i));
        });
        engine.loadSceneNow("bench");
        physics->bodyCount();  // builds everything queued
    }
    btDiscreteDynamicsWorld& bullet() { return physics->impl()->world(); }
    void step() { physics->fixedStep(kStep); }
    void keepAwake() {
        for (eng::detail::BodyState* b : physics->impl()->bodies()) b->body->forceActivationState(DISABLE_DEACTIVATION);
    }
    int awakeBodies() {
        int n = 0;
        for (eng::detail::BodyState* b : physics->impl()->bodies()) n += b->body->isActive() ? 1 : 0;
        return n;
    }

    eng::Engine engine;
    eng::PhysicsWorld* physics = nullptr;
};

// The same bodies, shapes and joints built with plain Bullet calls in the same order.
// With our settings both worlds compute the same thing; with Bullet's defaults the world
// keeps its own solver settings and steps at 1/60 s.
struct RawScene {
    RawScene(btDiscreteDynamicsWorld& like, bool bulletDefaults) : defaults(bulletDefaults) {
        // With our settings the world also moves bodies as ours does (spin and speed caps,
        // sweeps against static surfaces, steps cut into parts while jointed bodies move
        // fast) and projects stretched joints after each part.
        if (defaults)
            world = std::make_unique<btDiscreteDynamicsWorld>(&dispatcher, &broadphase, &solver, &config);
        else
            world = std::make_unique<eng::detail::SweptWorld>(&dispatcher, &broadphase, &solver, &config);
        world->setGravity(like.getGravity());
        if (!defaults) world->getSolverInfo() = like.getSolverInfo();
        std::vector<btRigidBody*> map(static_cast<size_t>(like.getNumCollisionObjects()), nullptr);
        for (int i = 0; i < like.getNumCollisionObjects(); ++i) {
            btCollisionObject* src = like.getCollisionObjectArray()[i];
            btBroadphaseProxy* proxy = src->getBroadphaseHandle();
            btCollisionShape* shape = copyShape(src->getCollisionShape());
            if (btRigidBody* rb = btRigidBody::upcast(src)) {
                btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, shape);
                auto body = std::make_unique<btRigidBody>(info);
                body->setLinearVelocity(rb->getLinearVelocity());
                body->setAngularVelocity(rb->getAngularVelocity());
                body->setWorldTransform(rb->getWorldTransform());
                body->setInterpolationWorldTransform(rb->getWorldTransform());
                body->setFriction(rb->getFriction());
                body->setRestitution(rb->getRestitution());
                body->setRollingFriction(rb->getRollingFriction());
                body->setSpinningFriction(rb->getSpinningFriction());
                btVector3 inertia;
                shape->calculateLocalInertia(1 / rb->getInvMass(), inertia);
                body->setMassProps(1 / rb->getInvMass(), inertia);
                body->setCollisionFlags(rb->getCollisionFlags());
                body->forceActivationState(ACTIVE_TAG);
                body->activate(true);
                body->updateInertiaTensor();
                body->setDamping(rb->getLinearDamping(), rb->getAngularDamping());
                body->setFlags(rb->getFlags());
                body->setGravity(rb->getGravity());
                body->activate(true);
                body->setCcdMotionThreshold(rb->getCcdMotionThreshold());
                body->setCcdSweptSphereRadius(rb->getCcdSweptSphereRadius());
                if (!defaults)
                    body->setSleepingThresholds(rb->getLinearSleepingThreshold(), rb->getAngularSleepingThreshold());
                world->addRigidBody(body.get(), proxy->m_collisionFilterGroup, proxy->m_collisionFilterMask);
                map[static_cast<size_t>(i)] = body.get();
                ours.push_back(rb);
                bodies.push_back(std::move(body));
            } else {
                auto obj = std::make_unique<btCollisionObject>();
                obj->setCollisionShape(shape);
                obj->setCollisionFlags(src->getCollisionFlags());
                obj->setFriction(src->getFriction());
                obj->setRestitution(src->getRestitution());
                obj->setWorldTransform(src->getWorldTransform());
                obj->setInterpolationWorldTransform(src->getWorldTransform());
                obj->forceActivationState(ISLAND_SLEEPING);
                world->addCollisionObject(obj.get(), proxy->m_collisionFilterGroup, proxy->m_collisionFilterMask);
                statics.push_back(std::move(obj));
            }
        }
        auto index = [&](const btRigidBody& b) {
            for (int i = 0; i < like.getNumCollisionObjects(); ++i)
                if (like.getCollisionObjectArray()[i] == &b) return map[static_cast<size_t>(i)];
            return static_cast<btRigidBody*>(nullptr);
        };
        for (int i = 0; i < like.getNumConstraints(); ++i) {
            auto* src = static_cast<btConeTwistConstraint*>(like.getConstraint(i));
            btRigidBody* a = index(src->getRigidBodyA());
            btRigidBody* b = index(src->getRigidBodyB());
            auto c = std::make_unique<btConeTwistConstraint>(*a, *b, src->getAFrame(), src->getBFrame());
            c->setLimit(src->getSwingSpan1(), src->getSwingSpan2(), src->getTwistSpan());
            world->addConstraint(c.get(), true);
            links.push_back({a, b, src->getAFrame().getOrigin(), src->getBFrame().getOrigin()});
            constraints.push_back(std::move(c));
        }
    }
    ~RawScene() {
        for (auto& c : constraints) world->removeConstraint(c.get());
        for (auto& b : bodies) world->removeRigidBody(b.get());
        for (auto& s : statics) world->removeCollisionObject(s.get());
    }
    btCollisionShape* copyShape(const btCollisionShape* s) {
        std::unique_ptr<btCollisionShape> out;
        if (auto* cap = dynamic_cast<const btCapsuleShape*>(s)) {
            out = std::make_unique<btCapsuleShape>(cap->getRadius(), 2 * cap->getHalfHeight());
        } else if (auto* box = dynamic_cast<const btBoxShape*>(s)) {
            out = std::make_unique<btBoxShape>(box->getHalfExtentsWithMargin());
            out->setMargin(box->getMargin());
        }
        shapes.push_back(std::move(out));
        return shapes.back().get();
    }
    void step() {
        if (defaults)
            world->stepSimulation(kDefaultStep, 1, kDefaultStep);
        else {
            parted.step(static_cast<eng::detail::SweptWorld&>(*world), links, kStep,
                        eng::PhysicsWorld::kDefaultJointProjection);
        }
    }
    // Sleeping off for every body: the figure for ragdolls in motion.
    void keepAwake() {
        for (auto& b : bodies) b->forceActivationState(DISABLE_DEACTIVATION);
    }

    bool defaults;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    eng::detail::PartedStep parted;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<btRigidBody*> ours;  // our body of the same index
    std::vector<std::unique_ptr<btCollisionObject>> statics;
    std::vector<std::unique_ptr<btConeTwistConstraint>> constraints;
    std::vector<eng::detail::JointLink> links;
};

uint64_t hashPoses(const std::vector<const btRigidBody*>& bodies) {
    uint64_t h = 1469598103934665603ull;
    for (const btRigidBody* b : bodies) {
        const btTransform& t = b->getWorldTransform();
        btQuaternion q = t.getRotation();
        float v[7] = {t.getOrigin().x(), t.getOrigin().y(), t.getOrigin().z(), q.x(), q.y(), q.z(), q.w()};
        unsigned char bytes[sizeof v];
        std::memcpy(bytes, v, sizeof v);
        for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    }
    return h;
}

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    size_t i = static_cast<size_t>(std::lround(p * static_cast<double>(v.size() - 1)));
    return v[std::min(i, v.size() - 1)];
}

// Steps our world, the raw one and the defaults one `ourSteps` times (the defaults
// world as many times as covers the same simulated time), changing the order each round
// so that none always finds warm caches. With `times`, each step's duration per world.
void stepWorlds(OurScene& our, RawScene& raw, RawScene& defaults, int ourSteps, std::vector<double>* times) {
    const int defaultSteps = static_cast<int>(std::lround(ourSteps * kDefaultStepsPerSecond / kOurStepsPerSecond));
    int done[3] = {0, 0, 0};
    const int want[3] = {ourSteps, ourSteps, defaultSteps};
    // Every order of the three in turn: each world goes before each other one in half of
    // the rounds. A step right after the same work in another world finds the branch
    // predictors trained by it; with the three only rotated, ours went before raw in two
    // rounds of three, which made raw look a few per cent faster than an exact copy of it.
    static constexpr int kOrders[6][3] = {{0, 1, 2}, {1, 0, 2}, {2, 0, 1}, {0, 2, 1}, {1, 2, 0}, {2, 1, 0}};
    for (int round = 0; done[0] < want[0] || done[2] < want[2]; ++round) {
        for (int k = 0; k < 3; ++k) {
            int w = kOrders[round % 6][k];
            // The defaults world keeps pace with ours in simulated time.
            if (done[w] >= want[w]) continue;
            if (w == 2 && done[2] * kOurStepsPerSecond > done[0] * kDefaultStepsPerSecond) continue;
            auto t0 = Clock::now();
            if (w == 0)
                our.step();
            else if (w == 1)
                raw.step();
            else
                defaults.step();
            if (times) times[w].push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
            ++done[w];
        }
    }
}

void BM_RagdollStep(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const bool awake = state.range(1) != 0;
    std::vector<double> times[3];
    bool same = true;
    int awakeBodies = 0;
    for (auto _ : state) {
        OurScene our(n);
        RawScene raw(our.bullet(), false);
        RawScene defaults(our.bullet(), true);
        if (awake) {
            our.keepAwake();
            raw.keepAwake();
            defaults.keepAwake();
        }
        const float warmUp = awake ? kAwakeWarmUp : kRestWarmUp;
        stepWorlds(our, raw, defaults, static_cast<int>(warmUp * kOurStepsPerSecond), nullptr);
        for (auto& t : times) t.clear();
        stepWorlds(our, raw, defaults, kTimedSteps, times);
        awakeBodies = our.awakeBodies();
        std::vector<const btRigidBody*> a(raw.ours.begin(), raw.ours.end()), b;
        for (auto& body : raw.bodies) b.push_back(body.get());
        same = same && hashPoses(a) == hashPoses(b);
    }
    const double ours = percentile(times[0], 0.5), rawMedian = percentile(times[1], 0.5),
                 defaultsMedian = percentile(times[2], 0.5);
    state.counters["ragdolls"] = n;
    state.counters["ours_median_us"] = ours;
    state.counters["ours_p99_us"] = percentile(times[0], 0.99);
    state.counters["raw_median_us"] = rawMedian;
    state.counters["defaults_median_us"] = defaultsMedian;
    state.counters["us_per_ragdoll"] = ours / n;
    // Step k of ours and of raw start from the same poses and are timed one right after
    // the other: their ratio compares the same work under the same load, which on a shared
    // machine swings more between steps than the worlds differ.
    std::vector<double> paired;
    for (size_t k = 0; k < std::min(times[0].size(), times[1].size()); ++k) paired.push_back(times[0][k] / times[1][k]);
    state.counters["ratio_vs_raw"] = percentile(paired, 0.5);
    state.counters["ratio_of_medians"] = ours / rawMedian;
    state.counters["ratio_vs_defaults"] = (ours * kOurStepsPerSecond) / (defaultsMedian * kDefaultStepsPerSecond);
    state.counters["awake_bodies"] = awakeBodies;
    state.counters["same_result"] = same ? 1 : 0;
    if (!same) state.SkipWithError("our world and the raw world ended in different poses");
}
BENCHMARK(BM_RagdollStep)
    ->ArgNames({"ragdolls", "awake"})
    ->ArgsProduct({{1, 8, 32, 136, 300, 630, 1000}, {1, 0}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Queries against 136 separate ragdolls after they have settled.
struct QueryScene {
    QueryScene() : scene(136) {
        for (int i = 0; i < 100; ++i) scene.step();
    }
    OurScene scene;
};

void BM_Raycasts500(benchmark::State& state) {
    QueryScene q;
    eng::PhysicsWorld& world = *q.scene.physics;
    int hits = 0;
    for (auto _ : state) {
        for (int i = 0; i < 500; ++i) {
            float x = static_cast<float>(i % 20) * 2.5f + static_cast<float>(i % 7) * 0.05f;
            float z = static_cast<float>((i / 20) % 7) * 2.5f;
            eng::Ray ray{{x, 10, z - 5}, eng::Vec3{0, -1, 0.5f}.normalized()};
            eng::RaycastHit hit;
            hits += world.raycast(ray, hit, 150);
        }
    }
    benchmark::DoNotOptimize(hits);
    state.counters["hits_per_batch"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Raycasts500)->Unit(benchmark::kMicrosecond);

void BM_OverlapSpheres100(benchmark::State& state) {
    QueryScene q;
    eng::PhysicsWorld& world = *q.scene.physics;
    size_t found = 0;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            eng::Vec3 c{static_cast<float>(i % 20) * 2.5f, 0.5f, static_cast<float>((i / 20) % 7) * 2.5f};
            found += world.overlapSphere(c, 2).size();
        }
    }
    benchmark::DoNotOptimize(found);
    state.counters["colliders_per_batch"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OverlapSpheres100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
