// Physics benchmarks: the classic ragdoll stepped by our world against the same bodies
// and joints in a plain Bullet world, and queries against a scene of 136 ragdolls.
//
//   bench_physics --benchmark_format=json
//
// Counters of BM_RagdollStep (per N ragdolls, separate or heaped): ours_median_us,
// ours_p99_us, raw_median_us, raw_p99_us (per physics step), us_per_ragdoll (ours,
// median), raw_us_per_ragdoll, ratio_vs_raw (ours/raw medians), same_result (1 when
// the final poses of both worlds hash the same).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/WorldImpl.h"
#include "tests/engine/physics/ClassicRagdoll.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kStep = 0.02f;
constexpr int kSteps = 300;

// Where ragdoll i of n starts. Separate: each alone on a grid, standing. Heap: lying
// criss-cross in layers over a small square, so that they fall into one pile.
void placement(int i, bool heap, eng::Vec3& at, eng::Quat& rot) {
    if (!heap) {
        at = {static_cast<float>(i % 20) * 2.5f, 0.05f, static_cast<float>(i / 20) * 2.5f};
        rot = {};
        return;
    }
    int layer = i / 4, slot = i % 4;
    bool across = layer % 2 == 1;
    float side = static_cast<float>(slot % 2) * 1.6f - 0.8f;
    float depth = static_cast<float>(slot / 2) * 1.9f - 0.95f;
    eng::Quat lie = eng::Quat::angleAxis(-90, {1, 0, 0});  // lying on its back, head toward +z
    if (across) {
        rot = eng::Quat::angleAxis(90, {0, 1, 0}) * lie;
        at = {depth, 0.2f + static_cast<float>(layer) * 0.35f, side - 0.8f};
    } else {
        rot = lie;
        at = {side, 0.2f + static_cast<float>(layer) * 0.35f, depth - 0.8f};
    }
}

struct OurScene {
    explicit OurScene(int n, bool heap) {
        engine.log().setEcho(false);
        physics = &eng::PhysicsWorld::install(engine);
        engine.scenes().add("bench", [n, heap](eng::Scene& s) {
            auto& floor = s.createObject("Floor");
            floor.transform().setPosition({0, -0.5f, 0});
            floor.addComponent<eng::BoxCollider>().size = {400, 1, 400};
            for (int i = 0; i < n; ++i) {
                eng::Vec3 at;
                eng::Quat rot;
                placement(i, heap, at, rot);
                ragdoll::build(s, at, rot);
            }
        });
        engine.loadSceneNow("bench");
        physics->bodyCount();  // builds everything queued
    }
    btDiscreteDynamicsWorld& bullet() { return physics->impl()->world(); }
    void step() { physics->fixedStep(kStep); }

    eng::Engine engine;
    eng::PhysicsWorld* physics = nullptr;
};

// The same bodies, shapes, joints and settings, built with plain Bullet calls in the
// same order, so that both worlds compute the same thing.
struct RawScene {
    explicit RawScene(btDiscreteDynamicsWorld& like) {
        world = std::make_unique<btDiscreteDynamicsWorld>(&dispatcher, &broadphase, &solver, &config);
        world->setGravity(like.getGravity());
        world->getSolverInfo() = like.getSolverInfo();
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
    void step() { world->stepSimulation(kStep, 0); }

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<btRigidBody*> ours;  // our body of the same index
    std::vector<std::unique_ptr<btCollisionObject>> statics;
    std::vector<std::unique_ptr<btConeTwistConstraint>> constraints;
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
    size_t i = static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

void BM_RagdollStep(benchmark::State& state) {
    int n = static_cast<int>(state.range(0));
    bool heap = state.range(1) != 0;
    std::vector<double> ourTimes, rawTimes;
    bool same = true;
    for (auto _ : state) {
        OurScene our(n, heap);
        RawScene raw(our.bullet());
        ourTimes.clear();
        rawTimes.clear();
        for (int s = 0; s < kSteps; ++s) {
            // Alternate which side goes first so that neither always finds warm caches.
            for (int side = 0; side < 2; ++side) {
                bool oursNow = (side == 0) == (s % 2 == 0);
                auto t0 = Clock::now();
                if (oursNow)
                    our.step();
                else
                    raw.step();
                double us = std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
                (oursNow ? ourTimes : rawTimes).push_back(us);
            }
        }
        std::vector<const btRigidBody*> a(raw.ours.begin(), raw.ours.end()), b;
        for (auto& body : raw.bodies) b.push_back(body.get());
        same = same && hashPoses(a) == hashPoses(b);
    }
    double ourMedian = percentile(ourTimes, 0.5), rawMedian = percentile(rawTimes, 0.5);
    state.counters["ragdolls"] = n;
    state.counters["ours_median_us"] = ourMedian;
    state.counters["ours_p99_us"] = percentile(ourTimes, 0.99);
    state.counters["raw_median_us"] = rawMedian;
    state.counters["raw_p99_us"] = percentile(rawTimes, 0.99);
    state.counters["us_per_ragdoll"] = ourMedian / n;
    state.counters["raw_us_per_ragdoll"] = rawMedian / n;
    state.counters["ratio_vs_raw"] = ourMedian / rawMedian;
    state.counters["same_result"] = same ? 1 : 0;
    if (!same) state.SkipWithError("our world and the raw world ended in different poses");
}
BENCHMARK(BM_RagdollStep)
    ->ArgNames({"ragdolls", "heap"})
    ->ArgsProduct({{1, 8, 32, 136, 300}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Queries against 136 separate ragdolls after they have settled.
struct QueryScene {
    QueryScene() : scene(136, false) {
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
