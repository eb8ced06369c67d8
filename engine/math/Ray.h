/*
 * Pairs an origin with a direction to reach points along a line.
 */
#pragma once

#include "engine/math/Vec3.h"

namespace eng {

struct Ray {
    Vec3 origin;
    // Unit length is what makes the argument of at() a true distance.
    Vec3 direction;  // unit length

    Vec3 at(float distance) const { return origin + direction * distance; }
};

}  // namespace eng
