#pragma once

#include "engine/math/Color.h"

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace content::creatures {

// An open, flat grass yard 70 m across inside a low fence, with hills on the horizon,
// a sun, sky and fog, and the marker "Player spot" 12 m south of the centre facing
// north (+z). Flat on purpose: thrown creatures, statues and rubble lie where they fall
// and the walking enemies' paths are short and clear.
eng::GameObject& buildYard(eng::Scene& scene, const char* name, eng::Color grass = eng::Color::rgb(100, 160, 75));

}  // namespace content::creatures
