#pragma once

#include "game/shooter/HomingLauncher.h"

namespace game {

// Fires an `Improved_Tracer` at the tapped object: a marker (`Target_`) is pinned on it
// at the tapped point, the projectile flies to the marker, and the log says what was
// selected.
class ShootImprovedTracer : public eng::ComponentOf<ShootImprovedTracer, HomingLauncher> {
public:
    eng::Handle<eng::GameObject> TargetObject;  // the latest marker
    eng::Handle<eng::GameObject> Target_;       // the marker template
    eng::Handle<eng::GameObject> SelectedObject;

    void reflect(eng::Reflector& r) override;

protected:
    void tapped(const eng::RaycastHit& hit, eng::GameObject& object) override;
};

}  // namespace game
