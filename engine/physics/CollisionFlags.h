#pragma once

#include <cstdint>

namespace eng {

// Which sides of a character mover touched something during its last move.
enum CollisionFlags : uint32_t {
    kCollisionNone = 0,
    kCollisionSides = 1u << 0,
    kCollisionAbove = 1u << 1,
    kCollisionBelow = 1u << 2,
};

}  // namespace eng
