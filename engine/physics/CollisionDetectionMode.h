#pragma once

namespace eng {

// Kept for stored scenes and the console; the world sweeps every moving body the same
// way whatever the mode: whenever a step would carry it further than a quarter of its
// thinnest size, its motion is swept, so a fast body (a thrown stone, a limb or a pot
// flung by a blast) stops at the first surface it would cross.
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic };

}  // namespace eng
