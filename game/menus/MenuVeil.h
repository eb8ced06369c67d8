#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

// Shows `veil` (a dim panel over the whole screen, under the menus' own buttons) exactly
// while one of the scene's pause menus or in-scene menus is up, or the canvas menu
// `panel` is shown. The scene's controls stay
// as the menus leave them, but dimmed behind it, and a press on them, or on the scene
// behind, lands on the veil instead: while the game is frozen under a menu only the menu
// and its MENU / pause buttons take presses.
//
// The menus' own buttons that do nothing while it is up go away with it and come back
// after: `idleUnderMenus` (the pause button "II") while any menu is up, `idleUnderPause`
// (MENU) while a pause is up. Left bright beside the menu they looked like a way on.
class MenuVeil : public eng::ComponentOf<MenuVeil> {
public:
    eng::Handle<eng::GameObject> veil;
    eng::Handle<eng::GameObject> panel;  // may be unset
    std::vector<eng::Handle<eng::GameObject>> idleUnderMenus;
    std::vector<eng::Handle<eng::GameObject>> idleUnderPause;

    void reflect(eng::Reflector& r) override {
        r.field("veil", veil);
        r.field("panel", panel);
    }
    // Every frame after the pointers are routed and before the screen is drawn, so the
    // veil appears and goes with the menu in the same frame.
    void onGUI() override;

private:
    std::vector<eng::Handle<eng::GameObject>> hidden_;  // what this veil took away
};

}  // namespace game
