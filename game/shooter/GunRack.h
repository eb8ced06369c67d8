#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

// The guns a player carries in one scene: only the one in hand (`current`) is active.
// The number keys 1, 2, ... take that gun; `next` (a touch button) takes the following
// one, round to the first.
class GunRack : public eng::ComponentOf<GunRack> {
public:
    std::vector<eng::Handle<eng::GameObject>> guns;
    int current = 0;

    void reflect(eng::Reflector& r) override;
    void start() override { take(current); }
    void update() override;

    void next() { take((current + 1) % static_cast<int>(guns.empty() ? 1 : guns.size())); }
    void take(int index);
};

}  // namespace game
