#pragma once

#include "game/shooter/RifleGun.h"

namespace game {

// The rifle of the robot range: fast (0.2 s), a bottomless 999-round magazine, and each
// hit plays `robotsound` on the struck machine before it is pushed and damaged.
class SnaiperRiflerobot : public eng::ComponentOf<SnaiperRiflerobot, RifleGun> {
public:
    eng::AudioClipPtr robotsound;
    eng::AudioClipPtr robot;  // kept for the scenes' data; nothing plays it

    SnaiperRiflerobot();
    void reflect(eng::Reflector& r) override { reflectRifle(r); }

protected:
    void struck(const eng::RaycastHit& hit, eng::GameObject& object, eng::Vec3 direction) override;
};

}  // namespace game
