/*
 * Works out in each GUI pass whether a menu or pause is up, matches the veil to that, then
 * restores or hides the idle buttons. Without a veil object none of this happens.
 */
#include "game/menus/MenuVeil.h"

#include "engine/core/Scene.h"
#include "game/menus/GuiMenu.h"
#include "game/menus/Pause.h"

namespace game {

void MenuVeil::onGUI() {
    eng::GameObject* v = veil.get();
    if (!v) return;
    const eng::GameObject* p = panel.get();
    const bool paused = pauseShown(scene());
    const bool up = paused || shownMenu(scene()) != nullptr || (p && p->activeSelf());
    if (v->activeSelf() != up) v->setActive(up);

    // Back first what should show now, then away what should not.
    auto idle = [&](const eng::GameObject* o) {
        for (const auto& h : idleUnderMenus)
            if (h.get() == o) return up;
        for (const auto& h : idleUnderPause)
            if (h.get() == o) return paused;
        return false;
    };
    // Only objects recorded here are switched back on; handles whose object is gone are dropped.
    std::erase_if(hidden_, [&](const eng::Handle<eng::GameObject>& h) {
        eng::GameObject* o = h.get();
        if (!o) return true;
        if (idle(o)) return false;
        o->setActive(true);
        return true;
    });
    for (const auto* list : {&idleUnderMenus, &idleUnderPause})
        for (const auto& h : *list)
            if (eng::GameObject* o = h.get(); o && o->activeSelf() && idle(o)) {
                // Objects found already inactive are not recorded, so closing the menu leaves them
                // off.
                o->setActive(false);
                hidden_.emplace_back(o);
            }
}

}  // namespace game
