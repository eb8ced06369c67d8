#pragma once

#include "game/menus/GuiMenu.h"
#include "game/menus/SceneCatalogue.h"

namespace game {

// A character's menu: "Cooking", "Shooting Range", "In space", "In the park", "Watch TV"
// and "Nightmare" load that character's six sandbox scenes, "Select Another Ragdoll" the
// chooser "_StartMenu select ragdoll". The menu scenes' menus are shown from the start;
// the in-scene ones stay hidden until `menu_on`, which also freezes the game.
std::span<const MenuButton> characterMenuButtons(catalogue::Character character);

// The menu of a character's menu scene (shown from the start, no menu_on).
class CharacterMenu : public GuiMenu {
public:
    CharacterMenu() { menu = true; }
};

// The menu a character's sandbox scene opens over the game.
class InSceneCharacterMenu : public GuiMenu {};

class manmenu : public eng::ComponentOf<manmenu, CharacterMenu> {
public:
    const MenuKind& kind() const override;
};
class womanmenu : public eng::ComponentOf<womanmenu, CharacterMenu> {
public:
    const MenuKind& kind() const override;
};
class soldiermenu : public eng::ComponentOf<soldiermenu, CharacterMenu> {
public:
    const MenuKind& kind() const override;
};
// Its menu_off leaves the camera's mouse look alone.
class zombiemenu : public eng::ComponentOf<zombiemenu, CharacterMenu> {
public:
    const MenuKind& kind() const override;
};
// The one character menu with a menu_on (it does not show or freeze; the menu is shown
// from the start).
class alienmenu : public eng::ComponentOf<alienmenu, CharacterMenu> {
public:
    const MenuKind& kind() const override;
};
class gorillamenu : public eng::ComponentOf<gorillamenu, CharacterMenu> {
public:
    const MenuKind& kind() const override;
};
class horsemenu : public eng::ComponentOf<horsemenu, CharacterMenu> {
public:
    const MenuKind& kind() const override;
};
class Knightmenu : public eng::ComponentOf<Knightmenu, CharacterMenu> {
public:
    const MenuKind& kind() const override;
};

class manmenuinsidescene : public eng::ComponentOf<manmenuinsidescene, InSceneCharacterMenu> {
public:
    const MenuKind& kind() const override;
};
class womanmenuinsidescene : public eng::ComponentOf<womanmenuinsidescene, InSceneCharacterMenu> {
public:
    const MenuKind& kind() const override;
};
// Its menu_off only activates `gui` and shows the cursor.
class soldiermenuinsidescene : public eng::ComponentOf<soldiermenuinsidescene, InSceneCharacterMenu> {
public:
    const MenuKind& kind() const override;
};
class zombiemenuinsidescene : public eng::ComponentOf<zombiemenuinsidescene, InSceneCharacterMenu> {
public:
    const MenuKind& kind() const override;
};
class gorillamenuinsidescene : public eng::ComponentOf<gorillamenuinsidescene, InSceneCharacterMenu> {
public:
    const MenuKind& kind() const override;
};
class horsemenuinsidescene : public eng::ComponentOf<horsemenuinsidescene, InSceneCharacterMenu> {
public:
    const MenuKind& kind() const override;
};
class Knightmenuinsidescene : public eng::ComponentOf<Knightmenuinsidescene, InSceneCharacterMenu> {
public:
    const MenuKind& kind() const override;
};

}  // namespace game
