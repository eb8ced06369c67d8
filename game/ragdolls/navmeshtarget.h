#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vec3.h"
#include "engine/nav/NavMeshAgent.h"

namespace game {

// Makes the navigation agent on its object chase the player's camera (the object tagged
// "MainCamera"): whenever the camera is more than `kRerouteDistance` from the destination
// last given to the agent, the agent is sent to where the camera is now. A player who
// shuffles about on the spot does not make the enemy re-plan its path every frame.
//
// The chase stops when the component is removed or disabled (an enemy's death).
class navmeshtarget : public eng::ComponentOf<navmeshtarget> {
public:
    static constexpr float kRerouteDistance = 1;  // m

    eng::Handle<eng::NavMeshAgent> agent;  // on the same object, found when the scene starts
    eng::Handle<eng::GameObject> target;   // the object tagged "MainCamera"
    eng::Vec3 destination;                 // the last destination given to the agent

    void reflect(eng::Reflector& r) override;
    void start() override;
    void update() override;
};

}  // namespace game
