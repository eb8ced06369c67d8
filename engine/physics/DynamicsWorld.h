#pragma once

// Internal to engine/physics: Bullet's world, noting the contacts that swept bodies predict.

#include "engine/physics/WorldImpl.h"

namespace eng::detail {

class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    DynamicsWorld(WorldImpl& owner, btDispatcher* d, btBroadphaseInterface* b, btConstraintSolver* s,
                  btCollisionConfiguration* c)
        : btDiscreteDynamicsWorld(d, b, s, c), owner_(owner) {}

protected:
    void createPredictiveContacts(btScalar timeStep) override;

private:
    WorldImpl& owner_;
};

}  // namespace eng::detail
