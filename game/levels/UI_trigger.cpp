/*
 * Reacts to ammunition entering the trigger by enabling the sound and starting a coroutine that
 * later deactivates the object, which happens even when no sound source is set.
 */
#include "game/levels/UI_trigger.h"

#include "engine/physics/Collider.h"

namespace game {

void UI_trigger::reflect(eng::Reflector& r) {
    r.field("maincanvas", maincanvas);
    r.field("UItext", UItext);
    r.field("maincamera", maincamera);
    r.field("uifacetrigger", uifacetrigger);
    r.field("head_face_audio", head_face_audio);
}

void UI_trigger::onTriggerEnter(eng::Collider& other) {
    if (!other.gameObject().compareTag("Ammo")) return;
    if (eng::AudioSource* s = head_face_audio.get()) {
        s->setEnabled(true);
        s->volume = kVolume;
    }
    startRoutine(disabletexthead(), "disabletexthead");
}

eng::Routine UI_trigger::disabletexthead() {
    // Real time keeps this wait the same length when the game's time scale changes.
    co_await eng::Wait::realSeconds(kLifetime);
    gameObject().setActive(false);
}

}  // namespace game
