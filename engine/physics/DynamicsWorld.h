#pragma once

// Internal to engine/physics: Bullet's world, noting the contacts that swept bodies predict.

#include <vector>

#include "engine/physics/WorldImpl.h"

namespace eng::detail {

class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    DynamicsWorld(WorldImpl& owner, btDispatcher* d, btBroadphaseInterface* b, btConstraintSolver* s,
                  btCollisionConfiguration* c)
        : btDiscreteDynamicsWorld(d, b, s, c), owner_(owner) {}

protected:
    void createPredictiveContacts(btScalar timeStep) override;
    void integrateTransforms(btScalar timeStep) override;

private:
    WorldImpl& owner_;
    std::vector<btRigidBody*> order_, swept_;  // reused every step
};

}  // namespace eng::detail
