/*
 * Copies two whole-number settings into the navigation agent once, at start; changing the fields
 * afterwards does not reach the agent.
 */
#include "game/ragdolls/navmeshspeed.h"

namespace game {

void navmeshspeed::reflect(eng::Reflector& r) {
    r.field("navv", navv);
    r.field("navspeed", navspeed);
    r.field("navacell", navacell);
}

void navmeshspeed::start() {
    navv = getComponent<eng::NavMeshAgent>();
    if (eng::NavMeshAgent* agent = navv.get()) {
        agent->speed = static_cast<float>(navspeed);
        agent->acceleration = static_cast<float>(navacell);
    }
}

}  // namespace game
