#pragma once

#include "engine/math/Vec3.h"

namespace eng {
struct Collision;
class Rigidbody;
}  // namespace eng

namespace game {

// The speed of a body that struck a limb once the hit is solved, reckoned as a hit that
// comes to rest against the limb: the speed its own momentum from before the hit gives
// the two of them moving as one, m_s v_s / (m_s + m_l). The striker's velocity before
// the hit comes from the reported impact (the relative velocity before the solver) and
// the pair's momentum after the step, which the pushes between the two do not change.
// A limb hit by a body at rest scores nothing, whatever its own speed.
//
// The gore compares this with its thresholds instead of the striking body's own
// velocity after the step. That velocity is mostly not the hit: a fast stone is stopped
// by the predicted contact before it touches and left moving at whatever closes the
// remaining gap in one step, then pushed out by however deep it went in. Both depend
// on where along its step the stone met the limb, so the outcome of one stone jumped
// with its throw speed (0, 13, 1, 0 head-offs in 24 from one level to the next). This
// reckoning grows in proportion to the impact and keeps a light stone stopped by a
// heavy chest slow.
struct StrikeInput {
    eng::Vec3 strikerVelocity;   // after the step
    eng::Vec3 limbVelocity;      // after the step
    eng::Vec3 relativeVelocity;  // striker minus limb, before the solver
    float strikerMass = 0;       // <= 0: immovable, it keeps its speed
    float limbMass = 0;          // <= 0: immovable, the striker's own speed counts
};
float strikeSpeed(const StrikeInput& in);

// The same for a reported contact on the body `limb` (a kinematic body counts as
// immovable). Without a body on either side, `strikerSpeed`.
float strikeSpeed(const eng::Collision& collision, const eng::Rigidbody* limb, float strikerSpeed);

}  // namespace game
