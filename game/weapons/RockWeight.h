#pragma once

#include "engine/core/Component.h"

namespace game {

// On the stone template: every stone thrown is a rock of its own weight, drawn between
// `minMass` and `maxMass` (kg) as the copy comes into the world, before it is thrown.
// A hit's gore grows with the striking body's share of the masses, so rocks that differ
// make whether one stone takes the head off a chance that rises with the throw speed,
// instead of all or nothing at one level.
class RockWeight : public eng::ComponentOf<RockWeight> {
public:
    float minMass = 0.3f;
    float maxMass = 1.0f;

    void reflect(eng::Reflector& r) override;
    void awake() override;
};

}  // namespace game
