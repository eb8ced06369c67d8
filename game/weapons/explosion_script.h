#pragma once

#include "engine/core/Component.h"

namespace game {

// The push of a timed explosion object: when the object starts, the routine
// "Explodestuff" waits 0.02 s of real time (slow motion does not delay it), draws
// explosionforce from 26..33, sends every rigid body within explosion_radius straight
// away from the centre at that speed and adds to each a spin of 50..90 degrees per second
// about each of its own axes, whatever the body's mass. It pushes once.
class explosion_script : public eng::ComponentOf<explosion_script> {
public:
    float explosion_radius = 2;
    float explosionforce = 0;

    void reflect(eng::Reflector& r) override;

    eng::Routine Explodestuff();

protected:
    void start() override { startRoutine(Explodestuff(), "Explodestuff"); }
};

}  // namespace game
