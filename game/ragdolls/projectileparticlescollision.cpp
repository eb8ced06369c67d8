/*
 * Reacts to a hit in two independent steps, a push and then a sound: a missing rigid body does not
 * silence the hit, and a missing source or clip does not cancel the push.
 */
#include "game/ragdolls/projectileparticlescollision.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"

namespace game {

void projectileparticlescollision::reflect(eng::Reflector& r) {
    r.field("source", source);
    r.field("volLowRange", volLowRange);
    r.field("volHighRange", volHighRange);
    r.field("lowPitchRange", lowPitchRange);
    r.field("highPitchRange", highPitchRange);
    r.field("projectileRB", projectileRB);
}

void projectileparticlescollision::onCollisionEnter(const eng::Collision& collision) {
    eng::GameObject* other = collision.gameObject;
    if (!other || !other->compareTag("Enemy")) return;
    if (auto* rb = other->getComponent<eng::Rigidbody>()) rb->addRelativeForce(other->transform().position());
    eng::AudioSource* src = source.get();
    if (!src || !collisionsound) return;
    // The pitch is written to the source and stays there, while the volume goes with this one
    // play.
    src->pitch = engine().random().range(lowPitchRange, highPitchRange);
    src->playOneShot(collisionsound, engine().random().range(volLowRange, volHighRange));
}

}  // namespace game
