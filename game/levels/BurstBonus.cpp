#include "game/levels/BurstBonus.h"

#include "engine/core/Scene.h"

namespace game {

void BurstBonus::reflect(eng::Reflector& r) {
    r.field("bonus", bonus);
    r.field("keeper", keeper);
    r.field("caption", caption);
    r.field("bursts", bursts);
    r.operation("award", this, &BurstBonus::award);
}

void BurstBonus::award() {
    ++bursts;
    if (somadasmagnitudes* k = keeper.get()) k->somamagnitude += bonus;
    if (eng::GameObject* c = caption.get()) c->setActive(true);
    cancelInvoke(&BurstBonus::hideCaption);
    invoke(&BurstBonus::hideCaption, kCaptionTime);
}

void BurstBonus::hideCaption() {
    if (eng::GameObject* c = caption.get()) c->setActive(false);
}

void BurstCounted::start() {
    if (BurstBonus* b = scene().findComponent<BurstBonus>(true)) b->award();
}

}  // namespace game
