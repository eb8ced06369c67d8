/*
 * Scores a body that falls into the pit and clears it away. The trigger starts the effects, adds
 * the bonus and marks the whole parent chain for removal, while a routine on the pit later ends
 * the sound and caption. An empty handle skips only its own effect.
 */
#include "game/levels/fundodopoco.h"

#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"

namespace game {

void fundodopoco::reflect(eng::Reflector& r) {
    r.field("pitfallaudio", pitfallaudio);
    r.field("particlepitfall", particlepitfall);
    r.field("enemychain", enemychain);
    r.field("somadasmagnitudesvarr", somadasmagnitudesvarr);
    r.field("pocotext", pocotext);
}

void fundodopoco::onTriggerEnter(eng::Collider& other) {
    if (!other.gameObject().compareTag("Enemy")) return;
    if (eng::AudioSource* s = pitfallaudio.get()) s->setEnabled(true);
    if (eng::ParticleSystem* p = particlepitfall.get()) p->play();
    if (eng::GameObject* caption = pocotext.get()) caption->setActive(true);
    if (somadasmagnitudes* keeper = somadasmagnitudesvarr.get()) keeper->somamagnitude += kBonus;
    startRoutine(disableaudiosource(), "disableaudiosource");
    enemychain.clear();
    for (eng::GameObject* o = &other.gameObject(); o; o = o->transform().parent()) {
        enemychain.emplace_back(o);
        // Retagged at once because removal is delayed: the chain can touch the pit again
        // meanwhile, and the tag check above then turns it away.
        o->setTag(kSwallowedTag);
        scene().destroy(*o, kRemoveDelay);
    }
}

eng::Routine fundodopoco::disableaudiosource() {
    co_await eng::Wait::seconds(kCaptionTime);
    if (eng::AudioSource* s = pitfallaudio.get()) s->setEnabled(false);
    if (eng::GameObject* caption = pocotext.get()) caption->setActive(false);
}

}  // namespace game
