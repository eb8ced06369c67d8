#pragma once

#include <span>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/GuiSkin.h"
#include "game/menus/MenuLayout.h"

namespace game {

// The steps a menu runs on the player and camera when it opens (`menu_on`) or closes
// (`menu_off`), in this order. Opening turns the mouse look of "Player" and
// "MainCamera" off, the crosshair off, the blur on, hides `weapons`; closing does the
// reverse; both activate `gui` and show the cursor.
enum MenuStep : unsigned {
    kStepPlayerLook = 1u << 0,
    kStepCameraLook = 1u << 1,
    kStepCrosshair = 1u << 2,
    kStepBlur = 1u << 3,
    kStepWeapons = 1u << 4,
    kStepGui = 1u << 5,
    kStepCursor = 1u << 6,
};

// How one member of the menu family behaves: its buttons, what opening and closing do,
// and whether opening also shows the buttons and freezes the game (time scale 0).
struct MenuKind {
    std::span<const MenuButton> buttons;
    unsigned openSteps = 0;  // 0: the menu has no menu_on
    bool openShowsAndFreezes = false;
    unsigned closeSteps = 0;
};

// The immediate-GUI menus of buttons that each load a scene (the character menus and
// choosers). In every GUI pass the menu applies its skin; while `menu` is true it draws
// its buttons, and a pressed button hides the menu, sets the time scale to 1, requests
// its scene and runs `menu_off`; drawing goes on with the next button. A step of
// menu_on or menu_off whose tagged object or component is missing stops that operation
// (a scene load requested before still happens); a missing `weapons` or `gui` only
// skips its own step.
class GuiMenu : public eng::Component {
public:
    bool menu = false;
    GuiSkinPtr customSkin;  // null: the default skin
    eng::Handle<eng::GameObject> weapons;
    eng::Handle<eng::GameObject> gui;

    void reflect(eng::Reflector& r) override;
    void onGUI() override;
    void onEnable() override;
    void onDisable() override;

    void menu_off();
    // Does nothing for the members that have no menu_on.
    void menu_on();
    // Hides the buttons and gives the game back as a pressed button does, without
    // leaving the scene (the in-scene menus' MENU button again, or the back key).
    void close();

    virtual const MenuKind& kind() const = 0;

protected:
    // Fields and operations of a member beyond the family's, listed after the family's own.
    virtual void reflectMoreFields(eng::Reflector&) {}
    virtual void reflectMoreOperations(eng::Reflector&) {}
    // Runs the steps in order; false when one failed and the rest were skipped.
    bool runSteps(unsigned steps, bool opening);

private:
    eng::GuiSkin passSkin_;  // the skin of the current pass, scaled to the screen
};

// The menu of the family whose buttons are on screen in `scene`, or null.
GuiMenu* shownMenu(const eng::Scene& scene);

}  // namespace game
