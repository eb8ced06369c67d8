#pragma once

#include <span>
#include <vector>

#include "engine/math/Vec3.h"
#include "game/menus/SceneCatalogue.h"

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace content::menus {

// The 3D view behind a menu: a room with characters standing side by side before a still
// camera (MenuKit's menuCamera, so the menus' switches find what they look for). The
// characters rest until something touches them.
struct Stage {
    eng::GameObject* room = nullptr;
    eng::GameObject* camera = nullptr;
    eng::GameObject* first = nullptr;  // the first of the cast
    std::vector<eng::GameObject*> cast;
};

Stage buildStage(eng::Scene& scene, game::catalogue::Room room, std::span<const game::catalogue::Character> cast,
                 float distance = 4.5f, float lift = 0.0f, float spacing = 1.15f, float turn = 0.0f);

}  // namespace content::menus
