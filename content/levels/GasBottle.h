#pragma once

#include "engine/math/Vec3.h"

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace content::levels {

// A full gas bottle (25 kg) standing on a wooden stool whose foot is at `stoolAt`: a red
// steel cylinder with a white band, a domed top, the valve inside its guard ring and a
// dark foot ring. The bottle's body is tagged "losegame", so a floor that loses on its
// touch knows it; its collider is a tap target ("fullobject"), so a weapon aimed at it
// hits it. Returns the bottle.
eng::GameObject& buildGasBottle(eng::Scene& scene, eng::Vec3 stoolAt);

}  // namespace content::levels
