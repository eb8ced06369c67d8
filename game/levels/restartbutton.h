#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

// Clears the scene's ragdolls: every object tagged "Enemy" goes.
class restartbutton : public eng::ComponentOf<restartbutton> {
public:
    std::vector<eng::Handle<eng::GameObject>> enemyarray;  // the last set found

    void reflect(eng::Reflector& r) override;
    void clearbutton2();
};

}  // namespace game
