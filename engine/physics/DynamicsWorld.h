#pragma once

// Internal to engine/physics: Bullet's world, noting the contacts that swept bodies predict.

#include <vector>

#include "engine/physics/CandidateSweep.h"
#include "engine/physics/IslandWorld.h"
#include "engine/physics/LeafGrid.h"
#include "engine/physics/WorldImpl.h"

namespace eng::detail {

class DynamicsWorld : public IslandWorld {
public:
    DynamicsWorld(WorldImpl& owner, btDispatcher* d, btBroadphaseInterface* b, btConstraintSolver* s,
                  btCollisionConfiguration* c)
        : IslandWorld(d, b, s, c), owner_(owner) {}

    // The contacts swept bodies predicted in the last step (alive until the next one).
    const btAlignedObjectArray<btPersistentManifold*>& predictiveManifolds() const { return m_predictiveManifolds; }

    void addCollisionObject(btCollisionObject* object, int group, int mask) override;
    void removeCollisionObject(btCollisionObject* object) override;
    void removeRigidBody(btRigidBody* body) override;
    void performDiscreteCollisionDetection() override;

protected:
    void createPredictiveContacts(btScalar timeStep) override;
    btScalar spinCap(const btRigidBody& b) const override;
    // A sweep against static and kinematic surfaces looks at those alone, not at every
    // moving body the broadphase's walk passes on the way (a pile of limbs around the
    // swept one), with the outcome of that walk.
    void sweepWorld(const btConvexShape& shape, const btTransform& from, const btTransform& to,
                    const CandidateSweep::CastBox& cast, StaticSweep& sweep) override;
    // A predictive sweep looks only at the objects whose broadphase leaves lie about its
    // path instead of walking the whole broadphase: the same hit to the bit.
    void sweepPredicted(const btConvexShape& shape, const btTransform& from, const btTransform& to,
                        PredictedSweep& sweep) override;

private:
    // Bullet's predictive contacts, then predictCompoundContacts, each sweep through
    // sweepPredicted: the same contacts to the bit as Bullet's world with those.
    void predictContacts();

    WorldImpl& owner_;
    LeafGrid leaves_;                       // as they stand when the contacts are predicted
    bool gridBuilt_ = false;                // this step
    bool listed_ = false;                   // the broadphase's leaves can be gridded
    std::vector<btCollisionObject*> near_;  // of the sweep being made
    CandidateSweep candidateSweep_;
    // The static and kinematic objects that take contacts, gathered when first needed
    // after each collision detection or change of the world's objects.
    std::vector<btCollisionObject*> surfaces_;
    bool surfacesGathered_ = false;
    bool surfacesListed_ = false;  // few enough to be looked at one by one
};

}  // namespace eng::detail
