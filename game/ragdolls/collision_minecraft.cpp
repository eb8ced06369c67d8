/*
 * Runs each contact through a chain of early returns and creates a short-lived blood object for
 * one that passes them all.
 */
#include "game/ragdolls/collision_minecraft.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"

namespace game {

void collision_minecraft::reflect(eng::Reflector& r) {
    r.field("mag", mag);
    r.field("green_blood_template", green_blood_template);
}

void collision_minecraft::onCollisionEnter(const eng::Collision& collision) {
    eng::GameObject* other = collision.gameObject;
    if (!other) return;
    auto* rb = other->getComponentInChildren<eng::Rigidbody>();
    if (!rb || other->compareTag("Robot")) return;
    // The limit itself passes: with `mag` 8, a body at 8 bleeds and one at 7.9 does not.
    if (rb->velocity().length() < mag) return;
    eng::GameObject* tmpl = green_blood_template.get();
    // `front()` below needs at least one contact point.
    if (!tmpl || collision.contacts.empty()) return;
    eng::GameObject& blood = scene().instantiate(*tmpl, collision.contacts.front().point, eng::Quat::identity());
    scene().destroy(blood, 1.f);
}

}  // namespace game
