#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

namespace eng {

// Walks its object over the scene's navigation mesh toward a destination, steering
// round the static geometry and the other agents. The NavigationSystem moves the
// object once per frame (after the update pass and the routines), so update() sees the
// pose of the last frame's move. The mesh is built from the static colliders of the
// scene the first time an agent needs it.
//
// Fields are read when the agent joins the crowd and again at every move, so speed and
// acceleration may change at any time. Disabling the agent stops it where it is; its
// destination is kept for when it is enabled again.
class NavMeshAgent : public ComponentOf<NavMeshAgent> {
public:
    float speed = 3.5f;      // m/s, the most it walks
    float acceleration = 8;  // m/s^2
    float radius = 0.4f;
    float height = 1.8f;
    float stoppingDistance = 0.1f;
    bool updateRotation = true;  // face where it walks

    void reflect(Reflector& r) override;

    // Sends the agent toward the navigable point nearest `target`. False when there is
    // no navigation mesh near it.
    bool setDestination(Vec3 target);
    Vec3 destination() const { return destination_; }
    bool hasDestination() const { return hasDestination_; }
    Vec3 velocity() const { return velocity_; }
    // Straight-line distance left to the destination, 0 without one.
    float remainingDistance() const;
    // Whether it stands on the navigation mesh (false until the first move).
    bool isOnNavMesh() const { return crowdIndex_ >= 0; }

    void onEnable() override;
    void onDisable() override;

    // ---- navigation side ----
    int crowdIndex() const { return crowdIndex_; }
    void setCrowdIndex(int i) { crowdIndex_ = i; }
    bool destinationDirty() const { return dirty_; }
    void clearDestinationDirty() { dirty_ = false; }
    void setVelocity(Vec3 v) { velocity_ = v; }

    NavMeshAgent() = default;
    // A copy joins the crowd on its own.
    NavMeshAgent(const NavMeshAgent& o)
        : ComponentOf<NavMeshAgent>(o),
          speed(o.speed),
          acceleration(o.acceleration),
          radius(o.radius),
          height(o.height),
          stoppingDistance(o.stoppingDistance),
          updateRotation(o.updateRotation),
          destination_(o.destination_),
          hasDestination_(o.hasDestination_),
          dirty_(o.hasDestination_) {}

private:
    Vec3 destination_;
    Vec3 velocity_;
    bool hasDestination_ = false;
    bool dirty_ = false;
    int crowdIndex_ = -1;
};

}  // namespace eng
