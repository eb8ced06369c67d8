#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace game {

// The flight every homing projectile shares: straight ahead along its own forward axis
// at `Speed`/100 m per frame of 60 frames a second (scaled by the frame time, so it
// keeps its speed at any frame rate and stops while the game is paused), turning toward
// `Target` once `TimeTillTrack` has passed, and ending with `Explosion` where it is.
//
// A projectile on the "Ignore Raycast" layer never blocks a tap. Besides the physics
// contacts, each move is swept by a ray, so a fast projectile does not pass through a
// thin wall between two frames.
class HomingFlight : public eng::Component {
public:
    static constexpr float kReferenceRate = 60;  // frames a second the speed is stated for

    float Speed = 50;
    int LookSpeed = 2;
    float TimeTillTrack = 0.5f;
    float Timer = 0;
    float DistanceTillStopLooking = 1;
    float CalculatedDistance = 0;
    eng::Vec3 Target;
    eng::Quat targetRotation;
    eng::Handle<eng::GameObject> Explosion;  // template created where it ends
    bool stopTurning = false;
    int TimeTillExpire = 10;
    bool Die = false;

    void reflect(eng::Reflector& r) override;
    // The flight of a frame: the clock, the target's latest place (followTarget), the
    // expiry, the move, the stop on arrival, and the explosion once it ends.
    void update() override;
    void onCollisionEnter(const eng::Collision& collision) override;

protected:
    HomingFlight() = default;
    HomingFlight(const HomingFlight&) = default;

    // The projectile's own fields, shown between the flight's and its ending's.
    virtual void reflectTargets(eng::Reflector& r) = 0;
    // Moves `Target` to where the followed object is now; by default the target stays put.
    virtual void followTarget() {}
    // Distance to `Target`, the move of this frame and the turn toward the target.
    void fly();
    // The explosion and the removal of the projectile, at once.
    void explode();
    // What a contact with `other` does; by default the projectile ends.
    virtual void contact(eng::GameObject& other);
};

}  // namespace game
