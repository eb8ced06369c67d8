/*
 * Destroys the tagged objects found in the scene, then puts in a fresh copy of the first template,
 * all in one restart call.
 */
#include "game/levels/restart_button.h"

#include "engine/core/Scene.h"

namespace game {

void restart_button::reflect(eng::Reflector& r) {
    r.field("enemyarray", enemyarray);
    r.field("objects_full", objects_full);
    r.field("InstantiatePosition", InstantiatePosition);
    r.field("range", range);
    r.operation("restart", this, &restart_button::restart);
}

void restart_button::restart() {
    enemyarray.clear();
    for (const char* tag : {"Enemy", "Robot", "Ammo", "fullobject"})
        for (eng::GameObject* o : scene().findAllWithTag(tag)) {
            enemyarray.emplace_back(o);
            scene().destroy(*o);
        }
    const eng::GameObject* original = objects_full.empty() ? nullptr : objects_full.front().get();
    const eng::GameObject* at = InstantiatePosition.get();
    // Checked after the clearing, so with no template or no position the scene is still emptied
    // and nothing is put in.
    if (!original || !at) return;
    scene().instantiate(*original, at->transform().position(), at->transform().rotation());
}

}  // namespace game
