#pragma once

#include "content/player/WalkerRig.h"
#include "content/scenes/WeaponRig.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace content::creatures {

// What the player brings into a creature, statue or breakables scene: the first-person
// walker, the five tap-fired weapons with their buttons and sliders, the "DAMAGE "
// display, the score keeper on "Back" (switched off: these scenes keep no time), and the
// way home (a HOME button and the back key).
struct PlayerKit {
    player::WalkerRig walker;
    scenes::WeaponRig weapons;
    eng::GameObject* hud = nullptr;  // a canvas over the walker's sticks
};

PlayerKit buildPlayerKit(eng::Scene& scene, eng::Vec3 feet, float yawDegrees = 0);

// A labelled button for the HUD: anchored at the canvas's top left, `position` from that
// corner in canvas units (x right, y down), tinted `tint`.
eng::GameObject& hudButton(eng::Scene& scene, eng::GameObject& canvas, const char* name, const char* title,
                           eng::Vec2 position, eng::Vec2 size, eng::Color tint);

// One line of text across the bottom of the screen, telling a new player what to do.
void hintLine(eng::Scene& scene, eng::GameObject& canvas, const char* text);

}  // namespace content::creatures
