#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

// A breakable made the way the scenes make them: an "Intact" object with a box collider
// (and a body unless static) holding `cells` inactive "Cell" children, each a small box
// with its own body, stacked to fill the intact volume.
struct TestBreakable {
    eng::GameObject* intact = nullptr;
    eng::Rigidbody* body = nullptr;
    eng::BoxCollider* collider = nullptr;
    std::vector<eng::GameObject*> cells;
};

inline TestBreakable testBreakable(eng::Scene& s, eng::Vec3 at, float mass, int cells = 4, float size = 0.6f) {
    TestBreakable b;
    b.intact = &s.createObject("Intact");
    b.intact->transform().setPosition(at);
    b.collider = &b.intact->addComponent<eng::BoxCollider>();
    b.collider->size = {size, size, size};
    if (mass > 0) {
        b.body = &b.intact->addComponent<eng::Rigidbody>();
        b.body->mass = mass;
    }
    const float h = size / static_cast<float>(cells);
    for (int i = 0; i < cells; ++i) {
        eng::GameObject& c = s.createObject("Cell", b.intact);
        c.transform().setLocalPosition({0, -size / 2 + h * (static_cast<float>(i) + 0.5f), 0});
        c.addComponent<eng::BoxCollider>().size = {size, h * 0.98f, size};
        c.addComponent<eng::Rigidbody>().mass = 2;
        c.setActive(false);
        b.cells.push_back(&c);
    }
    return b;
}

// A ball flying at `velocity` without gravity, so its speed at the contact is exactly
// what it was given.
inline eng::GameObject& flyingBall(eng::Scene& s, eng::Vec3 at, eng::Vec3 velocity, float mass, const char* tag = "",
                                   float radius = 0.1f) {
    eng::GameObject& o = s.createObject("Ball");
    if (*tag) o.setTag(tag);
    o.transform().setPosition(at);
    o.addComponent<eng::SphereCollider>().radius = radius;
    auto& rb = o.addComponent<eng::Rigidbody>();
    rb.mass = mass;
    rb.useGravity = false;
    rb.collisionDetectionMode = eng::CollisionDetectionMode::ContinuousDynamic;
    rb.setVelocity(velocity);
    return o;
}

inline bool broken(const TestBreakable& b) {
    for (auto* c : b.cells)
        if (!c->activeSelf()) return false;
    return true;
}
