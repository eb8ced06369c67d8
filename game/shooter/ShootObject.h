#pragma once

#include "game/shooter/HomingLauncher.h"

namespace game {

// Fires a `Missile` at the tapped point, marked by moving the object tagged "Target"
// there (found when the scene starts).
class ShootObject : public eng::ComponentOf<ShootObject, HomingLauncher> {
public:
    eng::Handle<eng::GameObject> TargetPos;

    void reflect(eng::Reflector& r) override {
        r.field("TargetPos", TargetPos);
        reflectLauncher(r);
    }
    void start() override;

protected:
    void tapped(const eng::RaycastHit& hit, eng::GameObject& object) override;
};

}  // namespace game
