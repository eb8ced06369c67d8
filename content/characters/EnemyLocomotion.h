#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vec3.h"

namespace content {

// Drives a walking enemy's clips from how fast it actually moves (whatever moves it: a
// navigation agent, a script, the console): "idle01" when still, "walk" sped up or
// slowed to match the pace, "run" past `runSpeed`. Each frame it also gives the look-at
// a point ahead on the path at eye height: to the LookAt component on the same object
// (its "lookAtTargetPosition") when there is one, else straight to the Animator.
// Removed or disabled at the enemy's death, which leaves the clips where they are.
// With `attackWithin` above 0, an enemy standing within that distance of the main camera
// turns to face it and throws punches ("attack01" and "attack02" in turn) instead of idling.
class EnemyLocomotion : public eng::ComponentOf<EnemyLocomotion> {
public:
    float walkSpeed = 1.4f;    // m/s at which "walk" plays as authored
    float runSpeed = 3.5f;     // m/s from which "run" plays
    float stillBelow = 0.15f;  // m/s under which the enemy stands
    float lookAhead = 3;       // m ahead on the path
    float eyeHeight = 1.65f;   // m above the root
    float fade = 0.25f;        // s of cross-fade between the three
    float attackWithin = 0;    // m from the main camera (flat); 0: never attacks

    void reflect(eng::Reflector& r) override;

    void start() override;
    void update() override;

    // Smoothed speed over the ground, m/s.
    float speed() const { return speed_; }
    eng::Vec3 lookTarget() const { return lookTarget_; }

private:
    bool withinReach(eng::Vec3 at) const;

    eng::Vec3 last_;
    eng::Vec3 heading_{0, 0, 1};
    eng::Vec3 lookTarget_;
    eng::Handle<eng::GameObject> camera_;
    bool rightPunch_ = true;
    float speed_ = 0;
    bool started_ = false;
};

}  // namespace content
