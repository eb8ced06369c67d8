/*
 * Turns the relative speed of a contact into a soft or a hard crash sound, and puts the light out
 * on a hard one.
 */
#include "game/ragdolls/lamp_crash.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"

namespace game {

void lamp_crash::reflect(eng::Reflector& r) {
    r.field("source", source);
    r.field("lowPitchRange", lowPitchRange);
    r.field("highPitchRange", highPitchRange);
    r.field("velToVol", velToVol);
    r.field("magnitute", magnitute);
}

void lamp_crash::awake() { source = getComponent<eng::AudioSource>(); }

void lamp_crash::onCollisionEnter(const eng::Collision& collision) {
    eng::AudioSource* src = source.get();
    if (!src) return;
    // Set before the speed is looked at, so even a contact that plays nothing changes the pitch.
    src->pitch = engine().random().range(lowPitchRange, highPitchRange);
    const float v = collision.relativeVelocity.length();
    if (v < magnitute) {
        // With `velToVol` 0.2, a contact at 3 plays at volume 0.6.
        if (crashSoft) src->playOneShot(crashSoft, v * velToVol);
    } else if (v > magnitute) {
        if (crashHard) src->playOneShot(crashHard, v * velToVol);
        // Does not depend on the clip: without `crashHard` the light still goes out.
        if (auto* light = getComponent<eng::Light>()) light->setEnabled(false);
    }
}

}  // namespace game
