#pragma once

#include "engine/math/Vec2.h"

namespace eng {
class GameObject;
class Scene;
class Text;
}  // namespace eng

namespace game {
class butoonfire;
class Thumbpad;
}  // namespace game

namespace content::shooter {

// The hold-to-fire area of a shooter scene: "FireArea" over the whole screen under every
// other control of `canvas` (a transparent image, so any press that no stick or button
// takes holds the trigger: a thumb on a phone, the left mouse button on a desktop). A
// finger on it also holds "Fire1", the trigger of the guns that read that button.
game::butoonfire& buildFireArea(eng::Scene& scene, eng::GameObject& canvas);

// The "FIRE" ring drawn above `aimStick` as the thumb's place on a touch screen; it only
// shows the way (presses pass through it to the fire area) and comes and goes with the
// stick.
eng::GameObject& buildFireHint(eng::Scene& scene, eng::GameObject& aimStick);

// A touch stick of `canvas`: a round pad of 220 canvas units with its knob, placed with
// its centre at `position` from the `anchor` corner, a ScrollRect moving the knob and the
// Thumbpad reading it.
game::Thumbpad& buildThumbpad(eng::Scene& scene, eng::GameObject& canvas, const char* name, eng::Vec2 anchor,
                              eng::Vec2 position);

// A bold shadowed label of the HUD, in a rectangle placed from `anchor`.
eng::Text& hudText(eng::Scene& scene, eng::GameObject& canvas, const char* name, eng::Vec2 anchor, eng::Vec2 position,
                   eng::Vec2 size, int fontSize);

}  // namespace content::shooter
