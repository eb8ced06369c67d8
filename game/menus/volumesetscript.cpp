/*
 * Connects the settings sliders to the saved preferences in both directions. start places the
 * sliders from the stored values, and the change handlers write new values back as they arrive.
 * Volume also takes effect at once through the audio system, while the two speeds are only stored
 * here.
 */
#include "game/menus/volumesetscript.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/services/Preferences.h"
#include "game/SavedKeys.h"
#include "game/menus/SceneCatalogue.h"

namespace game {

void volumesetscript::reflect(eng::Reflector& r) {
    r.field("slidervolume", slidervolume);
    r.field("moveslidersensitivity", moveslidersensitivity);
    r.field("aimslidersensitivity", aimslidersensitivity);
    r.field("joyfreemove", joyfreemove);
    r.field("joyfreeaim", joyfreeaim);
    r.field("speedcontinous", speedcontinous);
    r.operation("MAINMENUSETVOLUMME", this, &volumesetscript::MAINMENUSETVOLUMME);
    r.operation("togglefullscreen", this, &volumesetscript::togglefullscreen);
}

// The sliders are filled in a fixed order, and a missing one ends the method: without the move
// slider, the aim slider isn't set either.
void volumesetscript::start() {
    const eng::Preferences& store = eng::prefs(engine());
    // Placed without notifying: showing a value is not choosing it.
    eng::Slider* volumeSlider = slidervolume.get();
    if (!volumeSlider) return;
    volumeSlider->setValueWithoutNotify(get(store, kVolume, kVolumeDefault));
    eng::Slider* move = moveslidersensitivity.get();
    if (!move) return;
    move->setValueWithoutNotify(get(store, kMoveSpeed, kMoveSpeedDefault));
    eng::Slider* aim = aimslidersensitivity.get();
    if (!aim) return;
    aim->setValueWithoutNotify(get(store, kRotateSpeed, kRotateSpeedDefault));
}

// The value is stored even when there is no audio system to apply it to.
void volumesetscript::OnVolumeChanged(float value) {
    if (auto* audio = engine().system<eng::AudioSystem>()) audio->setMasterVolume(value);
    set(eng::prefs(engine()), kVolume, value);
}

// Starts from a fresh PlayerProgress, so its other members return to their defaults; only the move
// speed is written to the preferences, and the stored rotate speed stays as it was.
void volumesetscript::moveslidersensitivityfunc(float value) {
    playerProgress = PlayerProgress{};
    playerProgress.movespeed = value;
    set(eng::prefs(engine()), kMoveSpeed, playerProgress.movespeed);
}

// Mirrors the move handler: only the rotate speed is saved.
void volumesetscript::aimslidersensitivityfunc(float value) {
    playerProgress = PlayerProgress{};
    playerProgress.rotatespeed = value;
    set(eng::prefs(engine()), kRotateSpeed, playerProgress.rotatespeed);
}

// Nothing needs saving on the way out, since each handler has already stored its value.
void volumesetscript::MAINMENUSETVOLUMME() { engine().loadScene(catalogue::kStartMenu); }

// Flips the engine's current setting and keeps no copy of it in the preferences.
void volumesetscript::togglefullscreen() { engine().screen().fullScreen = !engine().screen().fullScreen; }

}  // namespace game
