#pragma once

#include "game/shooter/HitscanGun.h"

namespace game {

// The UMP of its range: "Fire1" (left mouse) held fires it, its shot plays the
// "ump45shooting_" clip, and a hit only pushes (it never hurts an enemy).
class umpscript : public eng::ComponentOf<umpscript, HitscanGun> {
public:
    static constexpr const char* kShotClip = "ump45shooting_";

    umpscript() { GunPower = 10000; }
    void reflect(eng::Reflector& r) override;

protected:
    bool triggerHeld() const override;
    void playShot() override;
    void struck(const eng::RaycastHit& hit, eng::GameObject& object, eng::Vec3 direction) override {
        push(object, direction, hit.point);
        metalMark(hit, object);
    }
};

}  // namespace game
