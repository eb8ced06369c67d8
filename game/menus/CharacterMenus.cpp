/*
 * Describes the character menus as data. A table of seven buttons per character is built at
 * compile time, and each menu class returns a MenuKind that joins its character's row with the
 * steps to run on opening and closing. The classes differ only in that data; the behaviour comes
 * from GuiMenu.
 */
#include "game/menus/CharacterMenus.h"

#include <array>

namespace game {

namespace {

using catalogue::Character;

// The labels and rectangles are the same for each character; only the scene names change, except
// for the last button, which leads to the one chooser.
constexpr std::array<MenuButton, 7> buttonsOf(Character c) {
    const auto& s = catalogue::kCharacterScenes[c];
    return {{
        {"Cooking", -150, -50, 280, 80, s[catalogue::Kitchen]},
        {"Shooting Range", -150, 95, 280, 80, s[catalogue::Range]},
        {"In space", 150, -50, 280, 80, s[catalogue::Space]},
        {"In the park", 150, 95, 280, 80, s[catalogue::Park]},
        {"Watch TV", -460, -50, 280, 80, s[catalogue::TV]},
        {"Nightmare", -460, 95, 280, 80, s[catalogue::Bedroom]},
        {"Select Another Ragdoll", -210, 200, 400, 80, catalogue::kSelectRagdoll},
    }};
}

// Rows are looked up by Character, so they must follow the enum's order; a swapped pair would send
// two characters to each other's scenes.
constexpr std::array<std::array<MenuButton, 7>, catalogue::kCharacters> kButtons = {
    buttonsOf(catalogue::Man),    buttonsOf(catalogue::Woman),  buttonsOf(catalogue::Soldier),
    buttonsOf(catalogue::Zombie), buttonsOf(catalogue::Alien),  buttonsOf(catalogue::Gorilla),
    buttonsOf(catalogue::Horse),  buttonsOf(catalogue::Knight),
};

// Holds the steps of kOpenAll except kStepPlayerLook.
constexpr unsigned kCloseAll = kStepCameraLook | kStepCrosshair | kStepBlur | kStepWeapons | kStepGui | kStepCursor;
constexpr unsigned kOpenAll =
    kStepPlayerLook | kStepCameraLook | kStepCrosshair | kStepBlur | kStepWeapons | kStepGui | kStepCursor;
// The in-scene menus have no `weapons`.
constexpr unsigned kInSceneOpen = kOpenAll & ~kStepWeapons;
constexpr unsigned kInSceneClose = kCloseAll & ~kStepWeapons;

MenuKind menuScene(Character c) { return {kButtons[c], 0, false, kCloseAll}; }
// The close steps are a parameter because the soldier's menu passes a shorter set.
MenuKind inScene(Character c, unsigned close = kInSceneClose) { return {kButtons[c], kInSceneOpen, true, close}; }

}  // namespace

// The view stays valid for the whole run, since kButtons is static.
std::span<const MenuButton> characterMenuButtons(Character character) { return kButtons[character]; }

// Variadic because the preprocessor splits MenuKind{a, 0, false, b} at its commas; __VA_ARGS__
// joins the pieces again. The local static keeps the returned reference valid.
#define GAME_MENU_KIND(Type, ...)              \
    const MenuKind& Type::kind() const {       \
        static const MenuKind k = __VA_ARGS__; \
        return k;                              \
    }

GAME_MENU_KIND(manmenu, menuScene(catalogue::Man))
GAME_MENU_KIND(womanmenu, menuScene(catalogue::Woman))
GAME_MENU_KIND(soldiermenu, menuScene(catalogue::Soldier))
GAME_MENU_KIND(zombiemenu, MenuKind{kButtons[catalogue::Zombie], 0, false, kCloseAll & ~kStepCameraLook})
GAME_MENU_KIND(alienmenu, MenuKind{kButtons[catalogue::Alien], kOpenAll, false, kCloseAll})
GAME_MENU_KIND(gorillamenu, menuScene(catalogue::Gorilla))
GAME_MENU_KIND(horsemenu, menuScene(catalogue::Horse))
GAME_MENU_KIND(Knightmenu, menuScene(catalogue::Knight))

GAME_MENU_KIND(manmenuinsidescene, inScene(catalogue::Man))
GAME_MENU_KIND(womanmenuinsidescene, inScene(catalogue::Woman))
GAME_MENU_KIND(soldiermenuinsidescene, inScene(catalogue::Soldier, kStepGui | kStepCursor))
GAME_MENU_KIND(zombiemenuinsidescene, inScene(catalogue::Zombie))
GAME_MENU_KIND(gorillamenuinsidescene, inScene(catalogue::Gorilla))
GAME_MENU_KIND(horsemenuinsidescene, inScene(catalogue::Horse))
GAME_MENU_KIND(Knightmenuinsidescene, inScene(catalogue::Knight))

#undef GAME_MENU_KIND

}  // namespace game
