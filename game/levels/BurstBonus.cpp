/*
 * Adds each reported burst to the damage sum and keeps a caption up for it. `BurstCounted` calls
 * `award` as it starts, and `award` takes a pending `hideCaption` call as the sign that the
 * caption is still up, so the streak has to be worked out before that call is renewed.
 */
#include "game/levels/BurstBonus.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/ragdolls/ShownNumber.h"

namespace game {

void BurstBonus::reflect(eng::Reflector& r) {
    r.field("bonus", bonus);
    r.field("keeper", keeper);
    r.field("caption", caption);
    r.field("bursts", bursts);
    r.field("damagetext", damagetext);
    r.operation("award", this, &BurstBonus::award);
}

void BurstBonus::award() {
    ++bursts;
    if (somadasmagnitudes* k = keeper.get()) {
        k->somamagnitude += bonus;
        if (eng::Text* shown = damagetext.get()) shown->text = damageLine(k->somamagnitude);
    }
    // Bursts while the caption is up add up on it: one grenade often takes several.
    streak_ = isInvoking(&BurstBonus::hideCaption) ? streak_ + 1 : 1;
    if (eng::GameObject* c = caption.get()) {
        if (auto* text = c->getComponent<eng::Text>()) {
            std::string line = "BURST ";
            if (streak_ > 1) line.append("x").append(std::to_string(streak_)).append(" ");
            text->text = line.append("+").append(shownNumber(bonus * static_cast<float>(streak_)));
        }
        c->setActive(true);
    }
    // Without the cancel, the hide set by an earlier burst would still come and cut the new
    // showing short.
    cancelInvoke(&BurstBonus::hideCaption);
    invoke(&BurstBonus::hideCaption, kCaptionTime);
}

void BurstBonus::hideCaption() {
    if (eng::GameObject* c = caption.get()) c->setActive(false);
}

void BurstCounted::start() {
    // A scene without a `BurstBonus` simply scores nothing for the burst.
    if (BurstBonus* b = scene().findComponent<BurstBonus>(true)) b->award();
}

}  // namespace game
