#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ragdolls/somadasmagnitudes.h"

// Pieces the ragdoll tests build scenes from.
namespace pieces {

// A dynamic ball, swept so that it never passes through what it is thrown at.
inline eng::GameObject& ball(eng::Scene& s, eng::Vec3 at, eng::Vec3 velocity, float radius = 0.1f, float mass = 1,
                             const char* name = "Stone") {
    eng::GameObject& o = s.createObject(name);
    o.transform().setPosition(at);
    auto& rb = o.addComponent<eng::Rigidbody>();
    rb.mass = mass;
    rb.useGravity = false;
    rb.collisionDetectionMode = eng::CollisionDetectionMode::ContinuousDynamic;
    rb.setVelocity(velocity);
    o.addComponent<eng::SphereCollider>().radius = radius;
    return o;
}

// A dynamic box resting in the air (no gravity) as a target.
inline eng::GameObject& box(eng::Scene& s, eng::Vec3 at, eng::Vec3 size = {0.5f, 0.5f, 0.5f}, float mass = 5,
                            const char* name = "Box") {
    eng::GameObject& o = s.createObject(name);
    o.transform().setPosition(at);
    auto& rb = o.addComponent<eng::Rigidbody>();
    rb.mass = mass;
    rb.useGravity = false;
    o.addComponent<eng::BoxCollider>().size = size;
    return o;
}

// A text on a canvas, found by its object's name.
inline eng::Text& text(eng::Scene& s, const char* name, eng::GameObject* canvas = nullptr) {
    if (!canvas) {
        canvas = s.find("Canvas");
        if (!canvas) {
            canvas = &s.createObject("Canvas");
            canvas->addComponent<eng::Canvas>();
        }
    }
    eng::GameObject& o = s.createObject(name, canvas);
    o.addComponent<eng::RectTransform>();
    return o.addComponent<eng::Text>();
}

// The score keeper on the object tagged "Back" and the "DAMAGE " text named
// "hurtmagsoma", which every scene with scored bodies holds.
inline game::somadasmagnitudes& keeper(eng::Scene& s) {
    eng::GameObject& back = s.createObject("Back");
    back.setTag("Back");
    auto& k = back.addComponent<game::somadasmagnitudes>();
    text(s, "hurtmagsoma");
    return k;
}

}  // namespace pieces
