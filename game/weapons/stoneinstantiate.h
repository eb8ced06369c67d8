#pragma once

#include "game/weapons/TapThrower.h"

namespace game {

// The stone launcher (the weapon switch activates it): throws from the muzzle at 55..65
// m/s and removes the stone 8 s later.
//
// start(): sets minforce/maxforce from "stone_level" and, at level 5,
// "stone_slider_value" (both 0 when absent); other values keep the configured bounds.
class stoneinstantiate : public eng::ComponentOf<stoneinstantiate, TapThrower> {
public:
    eng::Handle<eng::GameObject> endgun;  // the muzzle

    stoneinstantiate() : ComponentOf(55, 65, 8) {}

    void reflect(eng::Reflector& r) override;

protected:
    void start() override;
    const eng::GameObject* throwOrigin() const override { return endgun.get(); }
};

}  // namespace game
