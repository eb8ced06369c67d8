/*
 * Pays out or declines a reward offer by changing objects that the scene links through handles.
 * Both ways out set the time scale to 1, and each handle is tested by itself, so an unset one
 * skips only its own step.
 */
#include "game/levels/rewardbuttonnotime.h"

#include "engine/core/Engine.h"
#include "engine/services/Analytics.h"
#include "game/ragdolls/somadasmagnitudes.h"

namespace game {

void rewardbuttonnotime::reflect(eng::Reflector& r) {
    r.field("timelessreward", timelessreward);
    r.field("gamecontrolleeee", gamecontrolleeee);
    r.field("damagetext", damagetext);
    r.field("timertext", timertext);
    r.field("adsminutes", adsminutes);
    reflectFields(r);
    r.operation("nothankyou", this, &rewardbuttonnotime::nothankyou);
}

void rewardbuttonnotime::grant() {
    if (eng::GameObject* ads = adsminutes.get()) ads->setActive(true);
    if (eng::GameObject* holder = gamecontrolleeee.get())
        if (auto* keeper = holder->getComponent<somadasmagnitudes>()) {
            // 1e8 seconds is more than three years, so the limit is pushed out of reach rather
            // than switched off.
            keeper->timeleft = kNoLimit;
            if (eng::AudioSource* s = keeper->winaudiosource.get()) s->mute = true;
            keeper->invokebool = false;
        }
    if (eng::Text* t = timertext.get()) t->setEnabled(false);
    engine().time().setTimeScale(1);
    eng::analytics(engine()).customEvent("timelessreward", "timelessreward", timelessreward);
}

void rewardbuttonnotime::nothankyou() {
    // The canvas is optional, but time must restart either way or a paused game would stay frozen.
    if (eng::Canvas* c = rewardcanvas.get()) c->gameObject().setActive(false);
    engine().time().setTimeScale(1);
}

}  // namespace game
