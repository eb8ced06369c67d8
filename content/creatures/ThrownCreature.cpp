/*
 * Holds back a creature's damage scoring until its fall is over. start retags the trunk, switches
 * the scorers off and gathers them and the bodies as handles; update times the wait, then switches
 * the scorers on again and removes this component, leaving the creature in place.
 */
#include "content/creatures/ThrownCreature.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "game/ragdolls/magnitudesoma.h"

namespace content::creatures {

void ThrownCreature::reflect(eng::Reflector& r) {
    r.field("settledSpeed", settledSpeed);
    r.field("longest", longest);
    r.field("calm", calm);
}

void ThrownCreature::start() {
    // The throw pushed the trunk as the creature came (its tag is read only then).
    std::vector<eng::Transform*> parts{&transform()};
    // The tagged part may sit at any depth, so the whole tree is walked, starting with this
    // object.
    while (!parts.empty()) {
        eng::Transform* t = parts.back();
        parts.pop_back();
        if (t->gameObject().compareTag("hitmebutton")) t->gameObject().setTag("Enemy");
        for (eng::GameObject* child : t->children()) parts.push_back(&child->transform());
    }
    for (game::magnitudesoma* m : gameObject().getComponentsInChildren<game::magnitudesoma>()) {
        m->setEnabled(false);
        scored_.emplace_back(m);
    }
    for (eng::Rigidbody* b : gameObject().getComponentsInChildren<eng::Rigidbody>()) bodies_.emplace_back(b);
}

void ThrownCreature::update() {
    const float dt = engine().time().deltaTime();
    age_ += dt;
    bool slow = true;
    // A body destroyed meanwhile leaves an empty handle and no longer holds up the settling.
    for (const auto& h : bodies_)
        if (const eng::Rigidbody* b = h.get(); b && b->velocity().length() >= settledSpeed) slow = false;
    // The slow time must be unbroken: with `calm` at 0.5, 0.4 s of rest and then one jolt starts
    // again from 0.
    slowFor_ = slow ? slowFor_ + dt : 0;
    if (slowFor_ < calm && age_ < longest) return;
    for (const auto& h : scored_)
        if (game::magnitudesoma* m = h.get()) m->setEnabled(true);
    scene().destroy(*this);
}

}  // namespace content::creatures
