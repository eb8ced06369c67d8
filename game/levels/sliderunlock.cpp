/*
 * Races a damage sum against a countdown, frame by frame, and ends the level either way. update()
 * copies the sum into the slider and then tests the slider's value, not the sum itself. Each
 * outcome has its own flag, so its delayed scene change starts once although its display steps
 * repeat every frame.
 */
#include "game/levels/sliderunlock.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/levels/SceneSteps.h"

namespace game {

namespace {
void switchOn(const eng::Handle<eng::AudioSource>& h) {
    if (eng::AudioSource* s = h.get()) s->setEnabled(true);
}
void showObjectOf(const eng::Handle<eng::Text>& h) {
    if (eng::Text* t = h.get()) t->gameObject().setActive(true);
}
}  // namespace

void sliderunlock::reflect(eng::Reflector& r) {
    r.field("unlockslider", unlockslider);
    r.field("somadasmagnitudesvar", somadasmagnitudesvar);
    r.field("newlevelparticles", newlevelparticles);
    r.field("winaudio", winaudio);
    r.field("timeleft", timeleft);
    r.field("gameovertext", gameovertext);
    r.field("winleveltext", winleveltext);
    r.field("gameoversource", gameoversource);
    r.field("target", target);
}

// Replaces any reflected timeleft, so a level can tune target but not the 60 s.
void sliderunlock::start() { timeleft = kTime; }

void sliderunlock::update() {
    timeleft -= engine().time().deltaTime();
    eng::Slider* slider = unlockslider.get();
    if (!slider) return;
    if (somadasmagnitudes* keeper = somadasmagnitudesvar.get()) slider->setValue(keeper->somamagnitude);
    if (slider->value() >= target) {
        if (eng::GameObject* effect = newlevelparticles.get()) effect->setActive(true);
        switchOn(winaudio);
        showObjectOf(winleveltext);
        if (!won_) {
            won_ = true;
            startRoutine(newlevelparticlesw(), "newlevelparticlesw");
        }
    }
    if (timeleft <= 0) {
        switchOn(gameoversource);
        // The keeper's sum is written back at the top of each update, so the zero has to be set
        // again every frame.
        slider->setValue(0);
        showObjectOf(gameovertext);
        // won_ is not consulted: after a win at 59 s this still starts at 60 s, but the win loads
        // at 61 s, ahead of the reload due at 62 s.
        if (!timedOut_) {
            timedOut_ = true;
            startRoutine(gameover(), "gameover");
        }
    }
}

eng::Routine sliderunlock::newlevelparticlesw() {
    co_await eng::Wait::seconds(kEndWait);
    if (eng::GameObject* effect = newlevelparticles.get()) effect->setActive(false);
    loadNextAfterWin(engine());
}

eng::Routine sliderunlock::gameover() {
    co_await eng::Wait::seconds(kEndWait);
    reloadScene(engine());
}

}  // namespace game
