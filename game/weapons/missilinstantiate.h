#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

// The missile launcher, live while its object is active. A tap on a target fires a copy
// of `missile` from the muzzle, pointed at the tapped point, flying along the line from
// the camera to that point at a speed drawn from minforce..maxforce; the missile is
// removed 11 s after launch if it has not burst. No arm is shown.
class missilinstantiate : public eng::ComponentOf<missilinstantiate> {
public:
    eng::Handle<eng::GameObject> missile;  // carries a missile_collision and a rigid body
    eng::Handle<eng::GameObject> endgun;   // the muzzle
    float throwSpeed = 0;
    eng::Handle<eng::GameObject> maincamera;  // the flight line starts at its position
    float minforce = 30;
    float maxforce = 40;

    void reflect(eng::Reflector& r) override;

    void stonemouseclick();

    void update() override { stonemouseclick(); }
};

}  // namespace game
