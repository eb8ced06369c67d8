#pragma once

#include "game/shooter/RifleGun.h"

namespace game {

// A test rifle of the touch layout: pushes and damages what it hits, without counting.
class SnaiperRifle1testtouch : public eng::ComponentOf<SnaiperRifle1testtouch, RifleGun> {
public:
    SnaiperRifle1testtouch() { GunPower = 10000; }
    void reflect(eng::Reflector& r) override { reflectRifle(r); }

protected:
    void struck(const eng::RaycastHit& hit, eng::GameObject& object, eng::Vec3 direction) override {
        plainBodyHit(hit, object, direction);
        metalMark(hit, object);
    }
};

}  // namespace game
