#pragma once

namespace eng {

// Discrete: overlaps are found at the end of each step (fast bodies may pass through
// thin ones). Continuous and ContinuousDynamic: the body's motion in a step is swept, so
// a fast small body (a thrown stone) stops at the first surface it would cross.
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic };

}  // namespace eng
