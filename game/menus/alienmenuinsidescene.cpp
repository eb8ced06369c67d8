/*
 * Pauses and resumes a scene by switching engine-wide state (master volume, time scale, cursor)
 * together with the player's look and blur. menu_on takes these over, and menu_off and resumegame
 * give them back through leavePause. The two operations that load a scene skip leavePause and
 * reset only volume and time scale, which belong to the engine and not to the scene being left.
 * The buttons are shown through handles but hidden by tag, so both have to be set up in the scene.
 */
#include "game/menus/alienmenuinsidescene.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/services/Preferences.h"
#include "game/SavedKeys.h"
#include "game/menus/SceneCatalogue.h"
#include "game/menus/ViewSwitches.h"

namespace game {

namespace {

void setMasterVolume(eng::Engine& engine, float volume) {
    if (auto* audio = engine.system<eng::AudioSystem>()) audio->setMasterVolume(volume);
}

void activate(const eng::Handle<eng::Button>& button) {
    if (eng::Button* b = button.get()) b->gameObject().setActive(true);
}

// The player's own choice of volume, as the settings screen shows it.
constexpr float kVolumeDefault = 1.0f;

}  // namespace

void alienmenuinsidescene::reflect(eng::Reflector& r) {
    r.field("menu", menu);
    r.field("gui", gui);
    r.field("restart", restart);
    r.field("mainmenu", mainmenu);
    r.field("resume", resume);
    r.field("rateusbutton", rateusbutton);
    r.field("volume", volume);
    r.field("maincamera", maincamera);
    r.operation("menu_on", this, &alienmenuinsidescene::menu_on);
    r.operation("menu_off", this, &alienmenuinsidescene::menu_off);
    r.operation("startmenu", this, &alienmenuinsidescene::startmenu);
    r.operation("restartlevel", this, &alienmenuinsidescene::restartlevel);
    r.operation("resumegame", this, &alienmenuinsidescene::resumegame);
}

// Read from the preferences on each call, so a choice saved since the scene started is picked up.
float alienmenuinsidescene::storedVolume() const { return get(eng::prefs(engine()), kVolume, kVolumeDefault); }

void alienmenuinsidescene::start() { volume = storedVolume(); }

void alienmenuinsidescene::menu_on() {
    eng::Scene& s = scene();
    setMasterVolume(engine(), 0);
    // Has to be read before the next step switches the look off, or it would always be false.
    const bool lookWasOn = view::mouseLookEnabled(s, "Player", true);
    if (!view::setMouseLook(s, "Player", false, true)) return;
    // Only a look that was on is given back on resume; a second menu_on keeps the record.
    if (lookWasOn) lookSwitchedOff_ = true;
    // Stopping here leaves the buttons hidden and time running, while the mute and the look change
    // above stay in effect.
    if (!view::setBlur(s, "Player", true, true)) return;
    activate(rateusbutton);
    activate(restart);
    activate(mainmenu);
    activate(resume);
    view::showCursor(engine(), true);
    // Comes last, so time freezes only once the buttons that end the pause have been activated.
    engine().time().setTimeScale(0);
}

bool alienmenuinsidescene::leavePause() {
    eng::Scene& s = scene();
    // Done before the steps that can fail, so the game runs again even when one of them returns
    // early.
    engine().time().setTimeScale(1);
    if (lookSwitchedOff_) {
        // Cleared on use, so leaving twice doesn't switch on a look that something else has since
        // turned off.
        lookSwitchedOff_ = false;
        view::setMouseLook(s, "Player", true, true);
    }
    if (!view::setBlur(s, "Player", false, true)) return false;
    for (const char* tag : {"resume", "gotomainmenu", "restart", "rateus"})
        if (!view::deactivateTagged(s, tag)) return false;
    view::showCursor(engine(), true);
    return true;
}

// Restores the sound only after every step of leavePause succeeded, whereas resumegame restores it
// first.
void alienmenuinsidescene::menu_off() {
    if (!leavePause()) return;
    setMasterVolume(engine(), storedVolume());
}

// Also refreshes the volume field, which a later restart plays at.
void alienmenuinsidescene::resumegame() {
    volume = storedVolume();
    setMasterVolume(engine(), volume);
    leavePause();
}

void alienmenuinsidescene::startmenu() {
    setMasterVolume(engine(), storedVolume());
    engine().time().setTimeScale(1);
    engine().loadScene(catalogue::kStartMenu);
}

// Uses the field and not the preferences, then loads the current scene again by its own name.
void alienmenuinsidescene::restartlevel() {
    setMasterVolume(engine(), volume);
    engine().time().setTimeScale(1);
    engine().loadScene(scene().name());
}

}  // namespace game
