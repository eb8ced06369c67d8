#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/menus/MenuLayout.h"

namespace game {

// The keyboard pause of a sandbox scene. A press of the "Pause" button freezes the game
// (time scale 0), turns the mouse look and crosshair off, blurs the view, hides `weapons`
// and `gui`, shows the cursor and draws RESUME over a grid of eighteen scene buttons and
// "More levels"; RESUME or a second press undoes all of it, giving the time scale (the
// slow motion on, or the stop under an offer or a game-over screen), the crosshair and the
// cursor back as they were (the game aims with a visible cursor and shows no crosshair,
// so switching them on or off for good would leave the player aiming blind). A scene
// button resumes the time scale, requests its scene and restores the player (the load
// happens after the frame). While the touch pause or an in-scene character menu is open
// the key closes that instead, so one press never stacks a second menu over it. A scene
// left any other way while the menu is up (the console's `load`) is also left at full
// speed: the stop is this scene's, and the next scene starts at its own time scale.
// A step whose tagged object or component is missing stops the rest of that operation.
class Pause : public eng::ComponentOf<Pause> {
public:
    bool menu = false;
    GuiSkinPtr customSkin;  // null: the default skin
    GuiSkinPtr resumeSkin;  // RESUME's own look, so it stands out; null: customSkin
    eng::Handle<eng::GameObject> weapons;
    eng::Handle<eng::GameObject> gui;

    void reflect(eng::Reflector& r) override;
    void update() override;
    void onGUI() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // The menu's buttons, in drawing order: the grid, "More levels", then RESUME.
    static std::span<const MenuButton> buttons();

private:
    void menu_on();
    void menu_off();

    eng::GuiSkin passSkin_;
    eng::GuiSkin resumePassSkin_;
    float timeScaleWas_ = 1;
    bool crosshairWasOn_ = true;
    bool cursorWasShown_ = false;
};

// True while a pause is on screen in `scene`: the keyboard pause's grid or the touch
// pause's buttons.
bool pauseShown(const eng::Scene& scene);

}  // namespace game
