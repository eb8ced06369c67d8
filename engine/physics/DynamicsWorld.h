#pragma once

// Internal to engine/physics: Bullet's world, noting the contacts that swept bodies predict.

#include "engine/physics/IslandWorld.h"
#include "engine/physics/WorldImpl.h"

namespace eng::detail {

class DynamicsWorld : public IslandWorld {
public:
    DynamicsWorld(WorldImpl& owner, btDispatcher* d, btBroadphaseInterface* b, btConstraintSolver* s,
                  btCollisionConfiguration* c)
        : IslandWorld(d, b, s, c), owner_(owner) {}

    // The contacts swept bodies predicted in the last step (alive until the next one).
    const btAlignedObjectArray<btPersistentManifold*>& predictiveManifolds() const { return m_predictiveManifolds; }

protected:
    void createPredictiveContacts(btScalar timeStep) override;
    btScalar spinCap(const btRigidBody& b) const override;

private:
    WorldImpl& owner_;
};

}  // namespace eng::detail
