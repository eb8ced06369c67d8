/*
 * Caches the agent and the camera at start, then each frame measures how far the camera is from
 * the stored destination.
 */
#include "game/ragdolls/navmeshtarget.h"

#include "engine/core/Scene.h"

namespace game {

void navmeshtarget::reflect(eng::Reflector& r) {
    r.field("agent", agent);
    r.field("target", target);
    r.field("destination", destination);
}

void navmeshtarget::start() {
    agent = getComponent<eng::NavMeshAgent>();
    target = scene().findWithTag("MainCamera");
    if (eng::NavMeshAgent* a = agent.get()) destination = a->destination();
}

void navmeshtarget::update() {
    eng::NavMeshAgent* a = agent.get();
    eng::GameObject* t = target.get();
    if (!a || !t) return;
    const eng::Vec3 goal = t->transform().position();
    // A camera 0.8 m off changes nothing; at 1.2 m the agent is sent there and measuring restarts
    // from that point.
    if (eng::distance(destination, goal) > kRerouteDistance) {
        destination = goal;
        a->setDestination(destination);
    }
}

}  // namespace game
