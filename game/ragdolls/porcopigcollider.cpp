/*
 * Answers a trigger entry with a single pitched one-shot, once the tag, the source and the clip
 * have passed their checks.
 */
#include "game/ragdolls/porcopigcollider.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"

namespace game {

void porcopigcollider::reflect(eng::Reflector& r) {
    r.field("audioSource", audioSource);
    r.field("lowPitchRange", lowPitchRange);
    r.field("highPitchRange", highPitchRange);
}

void porcopigcollider::onTriggerEnter(eng::Collider& other) {
    if (!other.gameObject().compareTag("Enemy")) return;
    // Nothing here looks the source up, unlike in the metal clangs, so `audioSource` must be set
    // from outside.
    eng::AudioSource* src = audioSource.get();
    if (!src || !woodsound) return;
    src->pitch = engine().random().range(lowPitchRange, highPitchRange);
    src->playOneShot(woodsound);
}

}  // namespace game
