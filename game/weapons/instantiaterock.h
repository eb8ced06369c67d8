#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

// A keyboard thrower of ragdolls. F throws a copy of ragdoll[ragdoll_number] out of the
// muzzle's forward axis at `speed`, and keeps the copy in that slot, so the next throw of
// the same index copies the ragdoll last thrown, in the pose it then has. E picks the next
// allowed ragdoll (change_ragdoll).
class instantiaterock : public eng::ComponentOf<instantiaterock> {
public:
    std::vector<eng::Handle<eng::GameObject>> ragdoll;
    eng::Handle<eng::GameObject> endgun;
    float speed = 20;
    int ragdoll_number = 0;
    int zombie_reward = 0;  // 1: ragdoll 2 may be chosen
    int police_reward = 0;  // 1: ragdoll 1 may be chosen

    void reflect(eng::Reflector& r) override;

    void update() override;
    // Steps ragdoll_number through 0, 1, 2 and back to 0, skipping an index whose flag is
    // 0; a flag of any other value leaves the index where it is.
    void change_ragdoll();

protected:
    void start() override { ragdoll_number = 0; }
};

}  // namespace game
