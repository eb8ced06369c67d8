/*
 * Turns one physics contact into a burst of one-shot sounds, making its checks once before the
 * loop over the contact points.
 */
#include "game/ragdolls/metalhit.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"

namespace game {

void MetalClang::reflect(eng::Reflector& r) {
    r.field("mag", mag);
    r.field("audioSource", audioSource);
    r.field("lowPitchRange", lowPitchRange);
    r.field("highPitchRange", highPitchRange);
}

void MetalClang::start() { audioSource = getComponent<eng::AudioSource>(); }

void MetalClang::clang(const eng::Collision& collision, bool randomPitch) {
    eng::AudioSource* src = audioSource.get();
    if (!src || !metalsound) return;
    const float v = collision.relativeVelocity.length();
    // Written as a negated `>`, so a speed of exactly `mag` stays silent, and so does a NaN.
    if (!(v > mag)) return;
    for (size_t i = 0; i < collision.contacts.size(); ++i) {
        if (randomPitch) src->pitch = engine().random().range(lowPitchRange, highPitchRange);
        src->playOneShot(metalsound);
    }
}

}  // namespace game
