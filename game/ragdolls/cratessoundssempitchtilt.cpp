/*
 * Plays a hit sound on its own object's audio source, once for each point of a hard enough
 * contact.
 */
#include "game/ragdolls/cratessoundssempitchtilt.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"

namespace game {

void cratessoundssempitchtilt::reflect(eng::Reflector& r) {
    r.field("mag", mag);
    r.field("audioSource", audioSource);
    r.field("lowPitchRange", lowPitchRange);
    r.field("highPitchRange", highPitchRange);
}

void cratessoundssempitchtilt::start() { audioSource = getComponent<eng::AudioSource>(); }

void cratessoundssempitchtilt::onCollisionEnter(const eng::Collision& collision) {
    eng::AudioSource* src = audioSource.get();
    if (!src || !woodsound) return;
    const float v = collision.relativeVelocity.length();
    // The speed belongs to the whole contact, so all points play or none: with `mag` 8, four
    // points at 9 start four shots, at 8 none.
    for (size_t i = 0; i < collision.contacts.size(); ++i)
        if (v > mag) src->playOneShot(woodsound);
}

}  // namespace game
