#pragma once

namespace eng {

enum class LightType { Directional, Point, Spot };

}  // namespace eng
