#include "game/menus/MenuVeil.h"

#include "engine/core/Scene.h"
#include "game/menus/GuiMenu.h"
#include "game/menus/Pause.h"

namespace game {

void MenuVeil::onGUI() {
    eng::GameObject* v = veil.get();
    if (!v) return;
    const eng::GameObject* p = panel.get();
    const bool up = pauseShown(scene()) || shownMenu(scene()) != nullptr || (p && p->activeSelf());
    if (v->activeSelf() != up) v->setActive(up);
}

}  // namespace game
