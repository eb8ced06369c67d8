#pragma once

#include "game/weapons/TapThrower.h"

namespace game {

// The grenade launcher: throws from the camera at 12..16 m/s and removes the grenade 3 s
// later (its fuse, in granadaexplosion, bursts it at 1.8 s).
class cliquegranada : public eng::ComponentOf<cliquegranada, TapThrower> {
public:
    eng::Handle<eng::GameObject> maincamera;  // throws start at its position

    cliquegranada() : ComponentOf(12, 16, 3) {}

    void reflect(eng::Reflector& r) override;

protected:
    const eng::GameObject* throwOrigin() const override { return maincamera.get(); }
};

}  // namespace game
