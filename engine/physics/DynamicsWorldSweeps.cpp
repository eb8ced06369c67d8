// Our world's sweeps: Bullet's search through the whole broadphase replaced by a search
// of the objects a sweep can meet, with the same outcome.
#include "engine/physics/DynamicsWorld.h"

namespace eng::detail {

namespace {

// Past this many surfaces a list costs more than the broadphase's walk.
constexpr size_t kMostListedSurfaces = 256;

}  // namespace

void DynamicsWorld::addCollisionObject(btCollisionObject* object, int group, int mask) {
    surfacesGathered_ = false;
    IslandWorld::addCollisionObject(object, group, mask);
}

void DynamicsWorld::removeCollisionObject(btCollisionObject* object) {
    surfacesGathered_ = false;
    IslandWorld::removeCollisionObject(object);
}

void DynamicsWorld::removeRigidBody(btRigidBody* body) {
    surfacesGathered_ = false;
    IslandWorld::removeRigidBody(body);
}

void DynamicsWorld::performDiscreteCollisionDetection() {
    // Code may have made a body kinematic or switched its contacts off since the last step.
    surfacesGathered_ = false;
    IslandWorld::performDiscreteCollisionDetection();
}

void DynamicsWorld::sweepWorld(const btConvexShape& shape, const btTransform& from, const btTransform& to,
                               const CandidateSweep::CastBox& cast, StaticSweep& sweep) {
    if (!surfacesGathered_) {
        surfaces_.clear();
        for (int i = 0; i < getNumCollisionObjects(); ++i) {
            btCollisionObject* object = getCollisionObjectArray()[i];
            if (object->isStaticOrKinematicObject() && object->hasContactResponse()) surfaces_.push_back(object);
        }
        surfacesListed_ = surfaces_.size() <= kMostListedSurfaces && CandidateSweep::usable(*this);
        surfacesGathered_ = true;
    }
    // StaticSweep takes nothing but these (see its needsCollision).
    if (!surfacesListed_) return IslandWorld::sweepWorld(shape, from, to, cast, sweep);
    candidateSweep_.run(*this, shape, from, to, cast, surfaces_.data(), static_cast<int>(surfaces_.size()), sweep);
}

}  // namespace eng::detail
