#pragma once

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

// Pieces the weapon tests build scenes from.
namespace pieces {

// The main camera at `at`, looking along +z.
inline eng::GameObject& camera(eng::Scene& s, eng::Vec3 at = {0, 1, 0}) {
    eng::GameObject& o = s.createObject("Main Camera");
    o.setTag("MainCamera");
    o.transform().setPosition(at);
    o.addComponent<eng::Camera>();
    return o;
}

// A static wall with a tag, its face toward the camera.
inline eng::GameObject& wall(eng::Scene& s, eng::Vec3 at, const char* tag, eng::Vec3 size = {4, 4, 0.5f},
                             const char* name = "Wall") {
    eng::GameObject& o = s.createObject(name);
    o.setTag(tag);
    o.transform().setPosition(at);
    o.addComponent<eng::BoxCollider>().size = size;
    return o;
}

// A dynamic box floating without gravity, so only what the test does moves it.
inline eng::GameObject& box(eng::Scene& s, eng::Vec3 at, const char* tag = "Enemy", float mass = 5,
                            const char* name = "Box", eng::Vec3 size = {0.4f, 0.4f, 0.4f}) {
    eng::GameObject& o = s.createObject(name);
    o.setTag(tag);
    o.transform().setPosition(at);
    auto& rb = o.addComponent<eng::Rigidbody>();
    rb.mass = mass;
    rb.useGravity = false;
    o.addComponent<eng::BoxCollider>().size = size;
    return o;
}

// A projectile template: a small swept ball with a rigid body, in the template store.
inline eng::GameObject& projectile(eng::Scene& s, const char* name = "Stone", bool gravity = false) {
    eng::GameObject& o = s.templates().createObject(name);
    o.setLayer(2);  // ignore raycast: a stone in flight never blocks a tap
    auto& rb = o.addComponent<eng::Rigidbody>();
    rb.useGravity = gravity;
    rb.collisionDetectionMode = eng::CollisionDetectionMode::ContinuousDynamic;
    o.addComponent<eng::SphereCollider>().radius = 0.1f;
    return o;
}

}  // namespace pieces
