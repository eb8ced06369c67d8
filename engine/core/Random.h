#pragma once

#include <cstdint>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace eng {

// The engine's one source of random numbers (xoshiro128**), seeded once; identical
// seeds give identical games on every platform, as no standard distribution is used.
class Random {
public:
    explicit Random(uint64_t seed = 1) { setSeed(seed); }
    void setSeed(uint64_t seed);

    uint32_t next();
    // Uniform in [min, max], both ends included. Swapped bounds are put in order.
    float range(float min, float max);
    // Uniform in [min, max), the upper end excluded; min when max <= min.
    int range(int min, int max);
    // Uniform in [0, 1], both ends included.
    float value();
    Vec3 insideUnitSphere();
    Vec3 onUnitSphere();
    Quat rotation();

private:
    uint32_t s_[4];
};

}  // namespace eng
