#pragma once

#include "game/shooter/RifleGun.h"

namespace game {

// A test rifle fired with the "Fire2" button (right mouse) rather than its fire area; a
// hit wakes the struck object's clip player before it is pushed and damaged.
class SnaiperRifletest : public eng::ComponentOf<SnaiperRifletest, RifleGun> {
public:
    SnaiperRifletest() { GunPower = 10000; }
    void reflect(eng::Reflector& r) override { reflectRifle(r); }

protected:
    bool triggerHeld() const override;
    void struck(const eng::RaycastHit& hit, eng::GameObject& object, eng::Vec3 direction) override;
};

}  // namespace game
