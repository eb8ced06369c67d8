#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

// The grenade launcher, live while its object is active. A tap on a target throws a copy
// of `projectile` from the camera toward the tapped point at a speed drawn from
// minforce..maxforce, shows the arm for 0.3 s and removes the grenade 3 s later (its
// fuse, in granadaexplosion, bursts it at 1.8 s).
class cliquegranada : public eng::ComponentOf<cliquegranada> {
public:
    eng::Handle<eng::GameObject> projectile;  // carries a granadaexplosion and a rigid body
    eng::Handle<eng::GameObject> arm;
    float throwSpeed = 0;
    eng::Handle<eng::GameObject> maincamera;  // throws start at its position
    float minforce = 12;
    float maxforce = 16;

    void reflect(eng::Reflector& r) override;

    void stonemouseclick();
    eng::Routine armdesable();

    void update() override { stonemouseclick(); }
};

}  // namespace game
