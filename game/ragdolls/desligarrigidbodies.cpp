/*
 * Collects the bodies, boxes and capsules under its object once, at start, then changes their
 * physics settings through the stored handles. The lists are rebuilt there, so whatever the scene
 * put in them is replaced.
 */
#include "game/ragdolls/desligarrigidbodies.h"

#include <memory>

#include "engine/core/GameObject.h"

namespace game {

namespace {
eng::PhysicMaterialPtr bouncy(float bounciness) {
    auto m = std::make_shared<eng::PhysicMaterial>();
    m->bounciness = bounciness;
    m->dynamicFriction = 5;
    m->staticFriction = 5;
    // Where this mode decides, the livelier surface wins: 1 against 0 gives 1.
    m->bounceCombine = eng::Combine::Maximum;
    // Where this mode decides, 5 is only an upper bound: against a surface of 0.6 the pair uses
    // 0.6.
    m->frictionCombine = eng::Combine::Minimum;
    return m;
}

template <class T>
std::vector<eng::Handle<T>> handlesOf(const eng::GameObject& root) {
    std::vector<eng::Handle<T>> out;
    for (T* c : root.getComponentsInChildren<T>(true)) out.emplace_back(c);
    return out;
}
}  // namespace

void desligarrigidbodies::reflect(eng::Reflector& r) {
    r.field("rigies", rigies);
    r.field("boxcolliders", boxcolliders);
    r.field("capsules", capsules);
}

void desligarrigidbodies::start() {
    rigies = handlesOf<eng::Rigidbody>(gameObject());
    boxcolliders = handlesOf<eng::BoxCollider>(gameObject());
    capsules = handlesOf<eng::CapsuleCollider>(gameObject());
    // Gravity is switched off body by body, so a body added below this object after the start
    // keeps its own setting.
    for (const auto& h : rigies)
        if (eng::Rigidbody* rb = h.get()) {
            rb->useGravity = false;
            rb->collisionDetectionMode = eng::CollisionDetectionMode::ContinuousDynamic;
        }
    // Each collider gets a material of its own, so no other object's surface changes.
    for (const auto& h : boxcolliders)
        if (eng::BoxCollider* c = h.get()) c->material = bouncy(1);
    for (const auto& h : capsules)
        if (eng::CapsuleCollider* c = h.get()) c->material = bouncy(0.97f);
}

}  // namespace game
