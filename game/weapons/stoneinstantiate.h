#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

// The stone launcher, live while its object is active (the weapon switch activates it).
// A tap on a target throws a copy of `projectile` from the muzzle toward the tapped point
// at a speed drawn from minforce..maxforce, shows the throwing arm for 0.3 s and removes
// the stone 8 s later. The damage is not counted here: the limbs a stone strikes count it.
//
// start(): sets minforce/maxforce from "stone_level" and, at level 5,
// "stone_slider_value" (both 0 when absent); other values keep the configured bounds.
class stoneinstantiate : public eng::ComponentOf<stoneinstantiate> {
public:
    eng::Handle<eng::GameObject> projectile;  // template with at least one rigid body
    eng::Handle<eng::GameObject> arm;
    eng::Handle<eng::GameObject> endgun;  // the muzzle
    float throwSpeed = 0;                 // drawn for the latest throw
    float minforce = 55;
    float maxforce = 65;

    void reflect(eng::Reflector& r) override;

    // The launcher frame, every frame.
    void stonemouseclick();
    // Waits 0.3 s of scaled time, then hides the arm. One per throw.
    eng::Routine armdesable();

    void update() override { stonemouseclick(); }

protected:
    void start() override;
};

}  // namespace game
