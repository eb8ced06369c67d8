#pragma once

#include "game/shooter/HomingFlight.h"

namespace game {

// The homing projectile of `ShootTracer`: follows the object the launcher's tap chose
// when it was fired. When that object is removed during the flight, it flies on to the
// last place the object was seen and ends there.
class Tracer : public eng::ComponentOf<Tracer, HomingFlight> {
public:
    eng::Handle<eng::GameObject> Shooter;
    eng::Handle<eng::GameObject> TargetObject;

    void start() override;

protected:
    void reflectTargets(eng::Reflector& r) override;
    void followTarget() override;
};

}  // namespace game
