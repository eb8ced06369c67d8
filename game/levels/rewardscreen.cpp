#include "game/levels/rewardscreen.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/player/KVFPSControllerFree.h"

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
    // The walker shows or hides its touch sticks for the device at its first step, which
    // the offer holds back: set them now, so a desktop never shows them under the offer.
    if (auto* walker = scene().findComponent<KVFPSControllerFree>()) walker->EnableControls();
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
