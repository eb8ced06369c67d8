#pragma once

#include "engine/core/Component.h"

namespace game {

// Tap to smash: every frame in which the primary pointer goes down (a click or a tap), a
// ray from the main camera through the pointer looks for a collider tagged "blocky". The
// struck block's collider goes off, its sound and its dust play and its mesh is hidden;
// then every object of its hierarchy (the block and its pieces, inactive ones too) is
// activated, nudged by a random 5 to 10 cm along its own x and z axes so the pieces
// spill apart, and removed `destroytime` seconds later.
class cubeFracture : public eng::ComponentOf<cubeFracture> {
public:
    static constexpr float kMinNudge = 0.05f, kMaxNudge = 0.1f;  // m
    static constexpr float kReach = 150;                         // m, as far as a tap reaches

    float randomx = 0, randomy = 0;  // the last nudge drawn (x and z)
    float destroytime = 2;           // s

    void reflect(eng::Reflector& r) override;
    void update() override;

    // Reloads the active scene by its build index (bound to a control).
    void restartscene();
};

}  // namespace game
