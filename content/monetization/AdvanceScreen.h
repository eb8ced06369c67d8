#pragma once

namespace eng {
class Button;
class GameObject;
class Scene;
}  // namespace eng

namespace content::monetization {

// The advance screen between the first level and the rest of the sequence, over the
// living room: "AdvanceCanvas" with its heading and "NoThanks", shown 4 s after the
// screen opens; "Advance" holding the opening interstitial (oncelifetimead), which shows a
// video once and moves on to build index 4 (or moves on without one when none comes), and
// fadeinadvancebutton, whose decline goes to build index 4 at once.
void buildAdvanceScreen(eng::Scene& scene);

// The main menu's way on past the first level ("LEVEL 2") beside `play` on the menu's `canvas`, which opens the advance
// screen for a player who has travelled forward through the levels before (ContinueButton).
void addContinueButton(eng::Scene& scene, eng::GameObject& canvas, eng::Button& play);

}  // namespace content::monetization
