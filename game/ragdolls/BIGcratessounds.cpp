/*
 * Plays the crate's own audio source on hard contacts, and stays silent when the object has none.
 */
#include "game/ragdolls/BIGcratessounds.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"

namespace game {

void BIGcratessounds::reflect(eng::Reflector& r) { r.field("audioSource", audioSource); }

void BIGcratessounds::start() { audioSource = getComponent<eng::AudioSource>(); }

void BIGcratessounds::onCollisionEnter(const eng::Collision& collision) {
    eng::AudioSource* src = audioSource.get();
    if (!src) return;
    // One speed serves the whole contact: at 6 with four points play() runs four times, at exactly
    // 5 not at all.
    const float v = collision.relativeVelocity.length();
    for (size_t i = 0; i < collision.contacts.size(); ++i)
        if (v > kThreshold) src->play();
}

}  // namespace game
