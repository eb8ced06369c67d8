#include "game/ragdolls/metalhit.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"

namespace game {

void metalhit::reflect(eng::Reflector& r) {
    r.field("mag", mag);
    r.field("audioSource", audioSource);
    r.field("lowPitchRange", lowPitchRange);
    r.field("highPitchRange", highPitchRange);
}

void metalhit::start() { audioSource = getComponent<eng::AudioSource>(); }

void metalhit::onCollisionEnter(const eng::Collision& collision) {
    eng::AudioSource* src = audioSource.get();
    if (!src || !metalsound) return;
    const float v = collision.relativeVelocity.length();
    for (size_t i = 0; i < collision.contacts.size(); ++i) {
        if (!(v > mag)) continue;
        src->pitch = engine().random().range(lowPitchRange, highPitchRange);
        src->playOneShot(metalsound);
    }
}

void metalhitsemtilt::reflect(eng::Reflector& r) {
    r.field("mag", mag);
    r.field("audioSource", audioSource);
    r.field("lowPitchRange", lowPitchRange);
    r.field("highPitchRange", highPitchRange);
}

void metalhitsemtilt::start() { audioSource = getComponent<eng::AudioSource>(); }

void metalhitsemtilt::onCollisionEnter(const eng::Collision& collision) {
    eng::AudioSource* src = audioSource.get();
    if (!src || !metalsound) return;
    const float v = collision.relativeVelocity.length();
    for (size_t i = 0; i < collision.contacts.size(); ++i)
        if (v > mag) src->playOneShot(metalsound);
}

}  // namespace game
