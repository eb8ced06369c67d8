#pragma once

#include "engine/core/Component.h"

namespace game {

// The blast of a homing projectile in the shooter scenes: when the explosion starts, every
// living enemy with a body within `radius` takes `damage` from it (once per enemy, however
// many of its limbs are in reach), and the bodies in reach are thrown outwards.
class ExplosionDamage : public eng::ComponentOf<ExplosionDamage> {
public:
    float radius = 2.5f;  // m
    int damage = 100;
    float force = 600;  // of the throw, an impulse at the centre, falling off to 0 at `radius`

    void reflect(eng::Reflector& r) override;
    void start() override;
};

}  // namespace game
