#pragma once

namespace eng {

// Force: a continuous force (newtons) over the next physics step, mass-dependent.
// Acceleration: the same, ignoring mass. Impulse: an instant change of momentum.
// VelocityChange: an instant change of velocity, ignoring mass.
enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

}  // namespace eng
