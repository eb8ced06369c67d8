#pragma once

#include "game/shooter/HomingFlight.h"

namespace game {

// The projectile of `ShootObject`: flies to where the object tagged "Target" stood when
// it was fired.
class Missile : public eng::ComponentOf<Missile, HomingFlight> {
public:
    eng::Handle<eng::GameObject> FoundTargetObject;

    void start() override;

protected:
    void reflectTargets(eng::Reflector& r) override { r.field("FoundTargetObject", FoundTargetObject); }
};

}  // namespace game
