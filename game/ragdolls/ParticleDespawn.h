#pragma once

#include "engine/core/Component.h"

namespace game {

// Removes an effect object once its particle system has played: one particle duration
// (scaled time) after the component's first frame. An object without a particle system
// takes a duration of 0 and goes at the next opportunity.
class ParticleDespawn : public eng::ComponentOf<ParticleDespawn> {
public:
    float Durration = 0;  // the particle system's duration, s
    float timer_ = 0;     // seconds since the first frame

    ParticleDespawn() = default;
    // A copy of a live effect schedules its own removal.
    ParticleDespawn(const ParticleDespawn& o) : ComponentOf(o), Durration(o.Durration), timer_(o.timer_) {}

    void reflect(eng::Reflector& r) override;
    void update() override;

private:
    // The removal is scheduled in the first frame only: later schedules could not win
    // against it, as the first scheduled removal always does.
    bool scheduled_ = false;
};

}  // namespace game
