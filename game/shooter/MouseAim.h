#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/player/KVFPSControllerFree.h"

namespace game {

// The mouse of a first-person shooter, on top of the sandbox walker: a left click in the
// game (not on one of its buttons) captures the mouse, after which every pixel of mouse
// motion turns the walker's view by `degreesPerPixel` x the walker's turning speed
// ("rotatespeed", 5 by default: 0.125 degrees a pixel) and nothing else turns it (the
// sandbox's right-button look adds nothing); the gun fires at the crosshair.
//
// The capture ends while the game is paused (Escape or the pause button), while an
// advert covers the screen, when the walker is switched off, when the on-screen sticks
// take over and when the component goes away, so the cursor is always back for menus;
// the next click in the game captures it again. `hint` (when set) shows while a click
// would capture the mouse, so a desktop player learns how to aim; it waits for the mouse
// to move or click first and never shows once a finger has touched the screen, so a
// touch screen (a phone's browser among them) is never told to click a mouse it lacks.
class MouseAim : public eng::ComponentOf<MouseAim> {
public:
    static constexpr float kMaxPitch = 80;  // as the walker clamps it

    eng::Handle<KVFPSControllerFree> walker;
    float degreesPerPixel = 0.025f;
    bool captured = false;
    eng::Handle<eng::GameObject> hint;

    void reflect(eng::Reflector& r) override;
    void update() override;
    void onDisable() override { release(); }

    // The view turn of one pixel of mouse motion, in degrees.
    float degreesPerPixelNow() const;

private:
    // Whether the game, not a menu, an advert or the sticks, has the mouse now.
    bool playing() const;
    // Whether a click at the mouse lands in the game rather than on a button.
    bool clickInGame() const;
    void capture();
    void release();

    bool mouseSeen_ = false;  // a real mouse moved or clicked since the scene opened
    bool touched_ = false;    // a finger touched the screen since the scene opened
    float yaw_ = 0;           // the view's angles while captured, degrees
    float pitch_ = 0;
};

}  // namespace game
