#include "game/player/WalkArea.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace game {

namespace {

// The move along one axis from `from` by `step` within [lo, hi]; from outside, the move
// may not take it further out than it is.
float limitAxis(float from, float step, float lo, float hi) {
    const float to = from + step;
    const float low = std::min(lo, from), high = std::max(hi, from);
    return std::clamp(to, low, high) - from;
}

}  // namespace

void WalkArea::reflect(eng::Reflector& r) { r.field("size", size); }

eng::Vec3 WalkArea::limit(eng::Vec3 from, eng::Vec3 step) const {
    const eng::Vec3 centre = transform().position();
    const float halfX = size.x * 0.5f, halfZ = size.y * 0.5f;
    return {limitAxis(from.x, step.x, centre.x - halfX, centre.x + halfX), step.y,
            limitAxis(from.z, step.z, centre.z - halfZ, centre.z + halfZ)};
}

}  // namespace game
