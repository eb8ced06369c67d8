#pragma once

#include <span>

#include "engine/input/Key.h"

namespace eng {
class Scene;
}  // namespace eng

namespace content::menus {

// One on-screen key: the keyboard key it holds and its label.
struct OnScreenKey {
    eng::Key key;
    const char* label;
};

// Touch controls for a scene played with the keyboard, on a canvas "Touch Keys": the
// `moves` keys as a pad at the bottom left (up to three: left, up, right), the `actions`
// in two columns at the bottom right, each held while a finger is on it; a HOME button at
// the top left and the back key, both leading to the main menu.
void addTouchKeys(eng::Scene& scene, std::span<const OnScreenKey> moves, std::span<const OnScreenKey> actions);

// The touch controls of the creature driven by the keyboard: walk and turn, its attacks,
// hurts, falls, idle and sit-up, on the keys its controller reads.
void addCreatureTouchKeys(eng::Scene& scene);

}  // namespace content::menus
