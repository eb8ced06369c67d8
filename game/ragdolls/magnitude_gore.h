#pragma once

#include "game/ragdolls/GoreRig.h"

namespace game {

// The twin of `head_lost` that also watches its own body: every frame, a speed of its first
// rigid body at `mag` (18 m/s) or more takes the head off, at `mag_explode_body` (22 m/s) or
// more bursts the ragdoll at its own position. Contacts work as in `head_lost`. Taking the
// head off does not make it dead, so later hits can do it again or burst the body; only a
// burst ends it. Missing heads, joint, decapitation sound or neck effect skip their steps;
// the spine's audio source is required.
class magnitude_gore : public eng::ComponentOf<magnitude_gore, GoreRig> {
public:
    void reflect(eng::Reflector& r) override;
    void start() override;
    void update() override;

    void Explode_ragdoll();

private:
    void headOff() override;
    void burst(eng::Vec3 position) override;
};

}  // namespace game
