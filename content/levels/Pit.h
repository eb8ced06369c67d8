#pragma once

#include "engine/math/Vec3.h"

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace game {
class fundodopoco;
class somadasmagnitudes;
}  // namespace game

namespace content::levels {

// A square pit sunk in the yard, 3.2 m across: a stone rim 0.3 m high round a dark hole, with
// the trigger volume inside that swallows whatever falls in (the pit component, with its
// sound, its dust and the "PIT BONUS" caption on `canvas`).
game::fundodopoco& buildPit(eng::Scene& scene, eng::Vec3 at, game::somadasmagnitudes* keeper, eng::GameObject& canvas);

// A pig that the pit counts (its body tagged "Enemy"), standing at `at` as its own root.
eng::GameObject& pitPig(eng::Scene& scene, eng::Vec3 at, float yawDeg, bool respawn = true);

}  // namespace content::levels
