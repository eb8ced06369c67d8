#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"

namespace game {

// Sets the walking speed and acceleration of the navigation agent on its object when the
// scene starts, so each enemy of a scene can walk at its own pace.
class navmeshspeed : public eng::ComponentOf<navmeshspeed> {
public:
    eng::Handle<eng::NavMeshAgent> navv;  // found on the same object when the scene starts
    int navspeed = 2;                     // m/s
    int navacell = 8;                     // m/s^2

    void reflect(eng::Reflector& r) override;
    void start() override;
};

}  // namespace game
