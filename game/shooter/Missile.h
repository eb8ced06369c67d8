#pragma once

#include "game/shooter/HomingFlight.h"

namespace game {

// The projectile of `ShootObject`: flies to where the object tagged "Target" stood when
// it was fired.
class Missile : public eng::ComponentOf<Missile, HomingFlight> {
public:
    eng::Handle<eng::GameObject> FoundTargetObject;

    void reflect(eng::Reflector& r) override;
    void start() override;
    void update() override;
};

}  // namespace game
