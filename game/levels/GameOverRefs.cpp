/*
 * Gathers the game-over pieces by tag and component type into a new struct, each lookup on its
 * own, so that one failing leaves the others untouched.
 */
#include "game/levels/GameOverRefs.h"

#include "engine/core/Scene.h"
#include "game/levels/timer.h"

namespace game {

GameOverRefs findGameOverRefs(eng::Scene& scene) {
    GameOverRefs r;
    // These three come together: without the tagged object, or a `timer` on it, all three stay
    // empty.
    if (eng::GameObject* canvas = scene.findWithTag("canvas"))
        if (auto* t = canvas->getComponent<timer>()) {
            r.timertext = t->timertext;
            r.actualelveltext = t->actualelveltext;
            r.gameoverimage = t->gameoverimage;
        }
    if (eng::GameObject* o = scene.findWithTag("nothanks")) r.nothankstext = o->getComponent<eng::Text>();
    r.maincanvas = scene.findComponent<eng::Canvas>();
    if (eng::GameObject* o = scene.findWithTag("deathscream")) r.sourcemonster3 = o->getComponent<eng::AudioSource>();
    return r;
}

}  // namespace game
