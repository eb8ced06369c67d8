/*
 * Hides a button at scene start and schedules a single callback that shows it again. Both
 * components follow the same steps and differ in delay and in who handles the click: only the
 * advance screen's binds an operation for it.
 */
#include "game/menus/fadein.h"

#include "engine/core/Engine.h"

namespace game {

namespace {

void setActive(const eng::Handle<eng::GameObject>& object, bool on) {
    if (eng::GameObject* o = object.get()) o->setActive(on);
}

}  // namespace

void fadein::start() {
    engine().time().setTimeScale(1);
    setActive(nothanksbutton, false);
    invoke(&fadein::fadeinbutton, kDelay);
}

// The button appears at once, with no gradual fade.
void fadein::fadeinbutton() { setActive(nothanksbutton, true); }

void fadeinadvancebutton::reflect(eng::Reflector& r) {
    r.field("nothanksbutton", nothanksbutton);
    r.operation("nothanks", this, &fadeinadvancebutton::nothanks);
}

void fadeinadvancebutton::start() {
    engine().time().setTimeScale(1);
    setActive(nothanksbutton, false);
    invoke(&fadeinadvancebutton::fadeinbutton, kDelay);
}

void fadeinadvancebutton::fadeinbutton() { setActive(nothanksbutton, true); }

// Loads by build index, not by scene name.
void fadeinadvancebutton::nothanks() { engine().loadScene(kDeclineIndex); }

}  // namespace game
