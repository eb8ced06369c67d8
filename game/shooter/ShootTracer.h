#pragma once

#include "game/shooter/HomingLauncher.h"

namespace game {

// Fires a `Tracer` at the tapped object; the projectile follows that object.
class ShootTracer : public eng::ComponentOf<ShootTracer, HomingLauncher> {
public:
    eng::Handle<eng::GameObject> TargetObject;

    void reflect(eng::Reflector& r) override {
        r.field("TargetObject", TargetObject);
        reflectLauncher(r);
    }

protected:
    void tapped(const eng::RaycastHit&, eng::GameObject& object) override {
        TargetObject = &object;
        launch();
    }
};

}  // namespace game
