#pragma once

#include <memory>

namespace eng {

// How the values of the two colliders of a contact are combined. When the two sides ask
// for different modes, the one listed later here wins (Average < Minimum < Multiply <
// Maximum), so that a bouncy "maximum" material stays bouncy against any floor.
enum class Combine { Average, Minimum, Maximum, Multiply };

// Surface of a collider: friction and bounce, combined per contact pair. The contact's
// friction is the combined dynamic friction (the solver has one coefficient); the static
// friction is kept for game code that reads it (metal is recognised by it).
struct PhysicMaterial {
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0;  // 0: no bounce, 1: rebounds at the speed it came in
    Combine frictionCombine = Combine::Average;
    Combine bounceCombine = Combine::Average;
};

// Materials are shared between colliders; null on a collider means the default above.
using PhysicMaterialPtr = std::shared_ptr<PhysicMaterial>;

}  // namespace eng
