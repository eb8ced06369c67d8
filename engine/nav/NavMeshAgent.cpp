/*
 * Keeps an agent's destination and signs the agent in and out of the NavigationSystem, which
 * clears the dirty flag when it takes up a new target and writes pose and velocity back.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavigationSystem.h"

namespace eng {

void NavMeshAgent::reflect(Reflector& r) {
    r.field("speed", speed);
    r.field("acceleration", acceleration);
    r.field("radius", radius);
    r.field("height", height);
    r.field("stoppingDistance", stoppingDistance);
    r.field("updateRotation", updateRotation);
}

bool NavMeshAgent::setDestination(Vec3 target) {
    Vec3 p = target;
    if (auto* nav = NavigationSystem::of(engine())) {
        // A failed search leaves the previous destination in force.
        if (!nav->nearestPoint(target, p)) return false;
    }
    destination_ = p;
    hasDestination_ = true;
    dirty_ = true;
    return true;
}

float NavMeshAgent::remainingDistance() const {
    if (!hasDestination_) return 0;
    return distance(transform().position(), destination_);
}

void NavMeshAgent::onEnable() {
    if (auto* nav = NavigationSystem::of(engine())) nav->add(*this);
    // Leaving the crowd lost the target there, so a kept destination must be requested again.
    dirty_ = hasDestination_;
}

void NavMeshAgent::onDisable() {
    if (auto* nav = NavigationSystem::of(engine())) nav->remove(*this);
    velocity_ = {};
}

}  // namespace eng
