#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

// Clears the scene: every object tagged "Enemy", "Robot", "Ammo" and "fullobject" goes,
// and entry 0 of `objects_full` is copied in at `InstantiatePosition`.
class restart_button : public eng::ComponentOf<restart_button> {
public:
    std::vector<eng::Handle<eng::GameObject>> enemyarray;    // the last set found
    std::vector<eng::Handle<eng::GameObject>> objects_full;  // templates; entry 0 is respawned
    eng::Handle<eng::GameObject> InstantiatePosition;
    int range = 0;  // not read

    void reflect(eng::Reflector& r) override;
    void restart();
};

}  // namespace game
