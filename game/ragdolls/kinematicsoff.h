#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace game {

// Turns an enemy's rig physical when its hit points run out, by the same switch as a
// touch of a "Guns" object: `Currenthealth` follows the `EnemyHealth` on this object or
// an ancestor every frame, and the first frame it reads 0 or less the bodies become
// dynamic (one frame later) and `spawn` is removed 5 s after. The switch runs once.
class kinematicsoff : public eng::ComponentOf<kinematicsoff> {
public:
    std::vector<eng::Handle<eng::Rigidbody>> enemy_rigidibodies;
    eng::Handle<eng::GameObject> spawn;
    int Currenthealth = 0;

    void reflect(eng::Reflector& r) override;
    void start() override;
    void update() override;

private:
    bool switched_ = false;
};

}  // namespace game
