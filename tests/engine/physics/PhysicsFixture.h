#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/Harness.h"

// A headless engine with physics and one scene, stepped at 1/60 s frames.
class PhysicsScene : public Harness {
public:
    explicit PhysicsScene(eng::SceneBuilder builder = [](eng::Scene&) {})
        : Harness([](eng::Engine& e) { eng::PhysicsWorld::install(e); }) {
        physics = engine.system<eng::PhysicsWorld>();
        engine.scenes().add("test", std::move(builder));
        engine.loadSceneNow("test");
    }
    // Runs frames until `done` holds or `limit` frames passed; returns whether it held.
    bool framesUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            engine.frame(kFrame);
            if (done()) return true;
        }
        return false;
    }

    eng::PhysicsWorld* physics = nullptr;
};

// A static box: a floor by default (top face at y = 0).
inline eng::BoxCollider& addBox(eng::Scene& s, eng::Vec3 centre, eng::Vec3 size, const char* name = "Floor") {
    auto& o = s.createObject(name);
    o.transform().setPosition(centre);
    auto& box = o.addComponent<eng::BoxCollider>();
    box.size = size;
    return box;
}

inline eng::BoxCollider& addFloor(eng::Scene& s) { return addBox(s, {0, -0.5f, 0}, {100, 1, 100}); }

inline eng::Rigidbody& addBall(eng::Scene& s, eng::Vec3 at, float radius = 0.5f, const char* name = "Ball") {
    auto& o = s.createObject(name);
    o.transform().setPosition(at);
    o.addComponent<eng::SphereCollider>().radius = radius;
    return o.addComponent<eng::Rigidbody>();
}
