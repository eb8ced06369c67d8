#include "game/levels/rewardscreen.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace game {

void rewardscreen::reflect(eng::Reflector& r) {
    r.field("nothanks", nothanks);
    r.field("nothankstext", nothankstext);
    r.field("rewardbuton", rewardbuton);
    r.field("rewardbuton2", rewardbuton2);
    r.field("maincamera", maincamera);
    r.operation("nothankyou", this, &rewardscreen::nothankyou);
}

void rewardscreen::start() {
    if (scene().buildIndex() < kFirstOfferLevel) return;
    engine().time().setTimeScale(0);
    showOffer(true);
}

void rewardscreen::nothankyou() {
    showOffer(false);
    engine().time().setTimeScale(1);
}

void rewardscreen::showOffer(bool on) {
    if (eng::Image* i = rewardbuton.get()) i->setEnabled(on);
    if (eng::Image* i = rewardbuton2.get()) i->setEnabled(on);
    if (eng::Image* i = nothanks.get()) i->setEnabled(on);
    if (eng::Text* t = nothankstext.get()) t->setEnabled(on);
}

}  // namespace game
