#include "game/ragdolls/cratessounds.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"

namespace game {

void cratessounds::reflect(eng::Reflector& r) {
    r.field("mag", mag);
    r.field("audioSource", audioSource);
    r.field("lowPitchRange", lowPitchRange);
    r.field("highPitchRange", highPitchRange);
    r.field("timecount", timecount);
    r.field("changematerialscript", changematerialscript);
}

void cratessounds::start() { timecount = 0; }

void cratessounds::update() {
    timecount += engine().time().deltaTime();
    // Past the silent window the count decides nothing more: a limb at rest need not be
    // called every frame for it.
    if (timecount >= kSilentSeconds) pauseUpdates();
}

void cratessounds::onCollisionEnter(const eng::Collision& collision) {
    const float v = collision.relativeVelocity.length();
    if (!(v > mag) || timecount < kSilentSeconds) return;
    // A silenced source (the spine's, once the head is off) plays nothing: skip it quietly.
    if (eng::AudioSource* src = audioSource.get(); src && src->isActiveAndEnabled() && woodsound) {
        src->pitch = engine().random().range(lowPitchRange, highPitchRange);
        src->playOneShot(woodsound);
    }
    changematerialscript = gameObject().getComponentInChildren<changematerial_paid_ragdolls>();
    if (changematerial_paid_ragdolls* flash = changematerialscript.get()) flash->changematerialhurt();
}

void magnitudechange::reflect(eng::Reflector& r) {
    r.field("soundscript", soundscript);
    r.operation("magchange", this, &magnitudechange::magchange);
}

void magnitudechange::onEnable() {
    if (cratessounds* s = soundscript.get()) s->mag = 2;
}

void magnitudechange::start() { invoke(&magnitudechange::magchange, 0.4f); }

void magnitudechange::magchange() {
    if (cratessounds* s = soundscript.get()) s->mag = 4;
}

}  // namespace game
