#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

// What the grenade and the stone launchers share, live while the launcher's object is
// active: a tap on a target throws a copy of `projectile` from the launcher's origin toward
// the tapped point at a speed drawn from minforce..maxforce, shows the throwing arm for
// 0.3 s (scaled time) and removes the copy after the launcher's lifetime. The damage is not
// counted here: what the copy strikes counts it.
class TapThrower : public eng::Component {
public:
    eng::Handle<eng::GameObject> projectile;  // template with at least one rigid body
    eng::Handle<eng::GameObject> arm;
    float throwSpeed = 0;  // drawn for the latest throw
    float minforce;
    float maxforce;

    // The launcher frame, every frame.
    void stonemouseclick();
    // Waits 0.3 s of scaled time, then hides the arm. One per throw.
    eng::Routine armdesable();

    void update() override { stonemouseclick(); }

protected:
    TapThrower(float minSpeed, float maxSpeed, float lifetime)
        : minforce(minSpeed), maxforce(maxSpeed), lifetime_(lifetime) {}
    TapThrower(const TapThrower&) = default;

    // Where throws start; none, no throw.
    virtual const eng::GameObject* throwOrigin() const = 0;
    // The two fields every thrower shows first, and the ones it shows last.
    void reflectHead(eng::Reflector& r);
    void reflectTail(eng::Reflector& r);

private:
    float lifetime_;  // seconds a thrown copy lives
};

}  // namespace game
