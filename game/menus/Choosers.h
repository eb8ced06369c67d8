#pragma once

#include "game/menus/GuiMenu.h"

namespace game {

// The character chooser: eight buttons that open the character menu scenes, hidden until
// `menu_on` (which also freezes the game). `camera1` is held for the scene; nothing uses it.
class buttonmenu : public eng::ComponentOf<buttonmenu, GuiMenu> {
public:
    eng::Handle<eng::GameObject> camera1;

    const MenuKind& kind() const override;

protected:
    void reflectMoreFields(eng::Reflector& r) override { r.field("camera1", camera1); }
};

// The same eight scenes under the monster labels, shown from the start.
class menustartselectragdoll : public eng::ComponentOf<menustartselectragdoll, GuiMenu> {
public:
    menustartselectragdoll() { menu = true; }
    const MenuKind& kind() const override;
};

// A second copy of the monster chooser whose buttons are never shown (nothing opens
// it); two operations for canvas buttons remain.
class menustartselectragdolltest : public eng::ComponentOf<menustartselectragdolltest, GuiMenu> {
public:
    const MenuKind& kind() const override;

    // Hides the menu, sets the time scale to 1, requests "_gorillamenu" and runs menu_off.
    void robotmenu();
    // Requests "__test scene" and nothing else.
    void alienmenu();

protected:
    void reflectMoreOperations(eng::Reflector& r) override;
};

}  // namespace game
