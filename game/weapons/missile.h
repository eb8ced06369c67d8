#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

// A second missile launcher for scenes that use it: aims only at "Enemy", "fullobject" and
// "Ammo", starts the missile at the muzzle turned toward the tapped point and never
// removes it itself. `arm` is kept for the scenes that set it; it is not used.
class missile : public eng::ComponentOf<missile> {
public:
    eng::Handle<eng::GameObject> projectile;
    eng::Handle<eng::GameObject> endgun;
    float throwSpeed = 0;
    eng::Handle<eng::GameObject> maincamera;
    float minforce = 30;
    float maxforce = 40;
    eng::Handle<eng::GameObject> arm;

    void reflect(eng::Reflector& r) override;

    void stonemouseclick();

    void update() override { stonemouseclick(); }
};

}  // namespace game
