#pragma once

#include <string_view>
#include <vector>

namespace eng {
class Engine;
class GameObject;
class Scene;
}  // namespace eng

namespace game {

// Reloads the active scene: by its build index, or by name when it has none.
void reloadScene(eng::Engine& engine);

// Loads the next build index after a level is won. A win is a step forward, so it is
// recorded as the direction of travel: the reward screens after a level read it to
// decide where their decline button leads, and a direction left at "back" by an earlier
// press (or the grenade screen's default of back) would send the player to the level
// just won, round and round.
void loadNextAfterWin(eng::Engine& engine);

// Raises "levelcontinue" to `value` if it holds less; never lowers the furthest level.
void raiseLevelContinue(eng::Engine& engine, int value);

// Every object with the tag, inactive ones too (what a scene keeps hidden until needed).
std::vector<eng::GameObject*> findAllWithTagIncludingInactive(const eng::Scene& scene, std::string_view tag);

// Destroys every active object with the tag.
void destroyAllWithTag(eng::Scene& scene, std::string_view tag);

// Switches the view controls of the player and its camera: the mouse-look components
// on the objects tagged "Player" (when `player`) and "MainCamera", and the camera's
// crosshair. Missing ones are skipped.
void setViewControls(eng::Scene& scene, bool on, bool player = true);

}  // namespace game
