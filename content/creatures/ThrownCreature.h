#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace game {
class magnitudesoma;
}

namespace eng {
class Rigidbody;
}

namespace content::creatures {

// On a thrown creature, what follows the throw:
// - its trunk, tagged "hitmebutton" for the throw's push, is tagged "Enemy" like its limbs
//   once pushed, so that a tap on the middle of a creature fires at it;
// - its scored limbs count nothing until it has come down and settled (every body slower
//   than `settledSpeed` for `calm` seconds on end, or `longest` seconds after the throw),
//   so that the damage counts what the player does to a creature, not its own landing.
//   Then the limbs score as usual and this component goes.
class ThrownCreature : public eng::ComponentOf<ThrownCreature> {
public:
    float settledSpeed = 1.5f;  // m/s
    float longest = 6;          // s
    float calm = 0.5f;          // s slow on end that make it settled

    void reflect(eng::Reflector& r) override;
    void start() override;
    void update() override;

private:
    std::vector<eng::Handle<game::magnitudesoma>> scored_;
    std::vector<eng::Handle<eng::Rigidbody>> bodies_;
    float age_ = 0;
    float slowFor_ = 0;  // s every body has been slow
};

}  // namespace content::creatures
