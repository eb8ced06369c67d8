#pragma once

// Internal to engine/physics: the motion of a step as the game wants it, on top of
// Bullet's world. Fast bodies are swept against static surfaces only, spins and speeds
// are cut to their caps, and stretched joints are projected back after the step. The
// benchmark's plain-Bullet world uses the same pieces so that both compute the same.

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <functional>
#include <vector>

#include "engine/physics/CandidateSweep.h"
#include "engine/physics/PredictedSweep.h"
#include "engine/physics/Rigidbody.h"

namespace eng::detail {

// The sweep that stops a fast body at the first static or kinematic surface it would
// cross in a step. Moving bodies are left to the predictive contacts the solver has
// already met: a sweep against where another moving body was at the start of the step
// stopped the swept one short of it, where it trailed it at a small gap, never touching.
struct StaticSweep : btCollisionWorld::ClosestConvexResultCallback {
    StaticSweep(btCollisionObject* me, const btVector3& from, const btVector3& to, btDispatcher& dispatcher)
        : ClosestConvexResultCallback(from, to), me(me), dispatcher(dispatcher) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* other = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (other == me || other == skip || !other->isStaticOrKinematicObject() || !other->hasContactResponse())
            return false;
        if (!ClosestConvexResultCallback::needsCollision(proxy)) return false;
        // A surface already touched is swept against too: a limb flung along the floor
        // that touched the wall it was thrown at went on into it, 27 cm deep. Sliding
        // along a touched surface is no crossing (addSingleResult).
        return dispatcher.needsCollision(me, other);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        // Moving away from the surface, or into it by less than the allowed depth.
        if (r.m_hitNormalLocal.dot(m_convexToWorld - m_convexFromWorld) >= -allowedPenetration) return 1;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorld);
    }

    btCollisionObject* me;
    btDispatcher& dispatcher;
    btScalar allowedPenetration = 0;
    const btCollisionObject* skip = nullptr;  // a surface the body touches and may go on along
};

// A character joint as the projection sees it: anchors in the two centre-of-mass frames
// (b's in world space when b is null).
struct JointLink {
    btRigidBody* a;
    btRigidBody* b;
    btVector3 anchorA, anchorB;
};

// How hard the joints of a link, or of all links of a body or an island, are being worked.
struct JointRates {
    btScalar swinging = 0;  // radians per second an anchor swings about its body's centre
    btScalar parting = 0;   // metres per second the two sides of a joint part
    btScalar fastest = 0;   // radians per second a body turns, counting what parting gives it

    static JointRates of(const JointLink& link);
    void add(const JointRates& r);
    // Into how many equal parts a step of `dt` is cut for these rates (see stepPartsFor).
    int parts(btScalar dt) const;
};

// The island of a joint, as Bullet's world takes it: that of its first body unless that
// one is static or kinematic.
inline int jointIsland(const btTypedConstraint& c) {
    const int a = c.getRigidBodyA().getIslandTag();
    return a >= 0 ? a : c.getRigidBodyB().getIslandTag();
}

class SweptWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    // For the next step only: how hard each body's joints work (by world array index),
    // and the joints to project between an island's parts. An island whose joints work
    // hard has its solving and motion cut into parts within the step; the others, and
    // the whole world when `rates` is empty, take it as Bullet does.
    // `afterPart` runs after each part of an island but its last, whose contacts are
    // told after the step.
    void cutIslandsBy(const std::vector<JointRates>& rates, const std::vector<JointLink>& links, btScalar projectBeyond,
                      const std::function<void()>* afterPart = nullptr);
    // The most parts an island took in the last step.
    int mostParts() const { return mostParts_; }
    // Sweeps `shape` from `from` to `to` against the static and kinematic surfaces as
    // convexSweepTest would, looking only at the body's broadphase partners when the
    // whole sweep stays inside the bounds the broadphase took for it this step (what it
    // can meet then overlaps those bounds, so it is a partner): the broadphase's own
    // sweep walks every moving body of a pile on the way.
    void sweepStatic(const btConvexShape& shape, const btTransform& from, const btTransform& to, StaticSweep& sweep);
    void performDiscreteCollisionDetection() override;

protected:
    // Bullet's predicted contacts, then predictCompoundContacts.
    void createPredictiveContacts(btScalar timeStep) override;
    // Bullet predicts contacts only for bodies of one convex shape; a body whose
    // collider is turned or set off from its centre, or that has several (most limbs,
    // a pan), is a compound and flew through other moving bodies at speed. Its contacts
    // with those are predicted here as Bullet predicts a convex body's, after Bullet's
    // own; its sweep against static surfaces already stops it there.
    void predictCompoundContacts();
    // Bullet's predicted contact of one fast body whose motion takes it to `predicted`:
    // a sphere of its swept radius at its centre, the closest hit becoming a contact.
    void predictContact(btRigidBody& body, const btTransform& predicted, bool movingOnly);
    // The search of a predictive sweep. Bullet's way: its sweep through the whole
    // broadphase.
    virtual void sweepPredicted(const btConvexShape& shape, const btTransform& from, const btTransform& to,
                                PredictedSweep& sweep) {
        convexSweepTest(&shape, from, to, sweep);
    }
    // Bullet's solving: the joints sorted by island, islands gathered into batches of at
    // least the solver's minimum size, except that an island to be cut is solved alone,
    // in its parts.
    void solveConstraints(btContactSolverInfo& info) override;
    void integrateTransforms(btScalar timeStep) override;
    // What sweepStatic does when the partners cannot tell: Bullet's sweep through the
    // whole broadphase. `cast` is the shape's box over the sweep as that sweep takes it.
    virtual void sweepWorld(const btConvexShape& shape, const btTransform& from, const btTransform& to,
                            const CandidateSweep::CastBox& cast, StaticSweep& sweep) {
        (void)cast;
        convexSweepTest(&shape, from, to, sweep);
    }
    // The fastest a body may spin, radians per second.
    virtual btScalar spinCap(const btRigidBody&) const { return Rigidbody::kDefaultMaxAngularVelocity; }
    // Once the joints are sorted for a step; then where an island's joints begin in the
    // sorted list and how many there are. Bullet's way: a scan of the list per island.
    virtual void noteJointRuns() {}
    virtual void islandJoints(int island, int& start, int& count) const;
    // Gathers the step's islands and hands each awake one to `callback`. Bullet's way:
    // its island manager's.
    virtual void buildAndProcessIslands(btSimulationIslandManager::IslandCallback& callback) {
        m_islandManager->buildAndProcessIslands(getDispatcher(), this, &callback);
    }

private:
    struct Batches : btSimulationIslandManager::IslandCallback {
        void processIsland(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds,
                           int numManifolds, int islandId) override;
        void solve();

        SweptWorld* world = nullptr;
        btContactSolverInfo* info = nullptr;
        btAlignedObjectArray<btCollisionObject*> bodies;
        btAlignedObjectArray<btPersistentManifold*> manifolds;
        btAlignedObjectArray<btTypedConstraint*> constraints;
    };
    // The parts an island of these bodies asks for in a step of `dt`.
    int partsFor(btCollisionObject** bodies, int count, btScalar dt) const;
    void solveInParts(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds, int numManifolds,
                      btTypedConstraint** joints, int numJoints, int island, int parts,
                      const btContactSolverInfo& info);
    // The contacts of an island between its parts: its pairs' found again, its
    // predicted ones brought up to date.
    void gatherPairs(btPersistentManifold** manifolds, int count, int island);
    void findContacts();
    // The pair, whose manifolds found_ holds, would find no contact where its bodies are now.
    bool staysApart(const btBroadphasePair& pair) const;
    const std::vector<JointLink>& linksOf(int island);
    int partsOf(int island) const {
        if (wholeParts_ > 1) return wholeParts_;
        return island >= 0 && static_cast<size_t>(island) < islandParts_.size()
                   ? islandParts_[static_cast<size_t>(island)]
                   : 1;
    }
    template <class Body>
    void move(Body* const* bodies, int count, btScalar timeStep);
    void limitSpeeds(btRigidBody& b) const;
    // The fraction of its motion to `predicted` a body goes before crossing a static
    // surface, in a step cut into `parts`.
    btScalar freeMotion(btRigidBody& body, const btTransform& predicted, btScalar parts, bool jointed,
                        const btCollisionObject* skip = nullptr);
    btVector3 hitNormal_{0, 1, 0}, hitPoint_{0, 0, 0};  // of the last sweep that met a surface
    const btCollisionObject* hitObject_ = nullptr;
    // How deep the body would lie in `surface` at `pose` (0 when it would not touch it).
    btScalar depthAt(btRigidBody& body, const btTransform& pose, const btCollisionObject& surface);

    Batches batches_;
    std::vector<btScalar> fractions_, islandFractions_;  // per body, per island
    // Per body: where its whole motion takes it, as its sweep saw it, and whether its
    // velocity is still the one that motion came from (no impulse since).
    std::vector<btTransform> moves_;
    std::vector<char> swept_;
    std::vector<char> jointed_;     // per collision object: held by a joint
    bool jointedGathered_ = false;  // this step
    const std::vector<JointRates>* rates_ = nullptr;
    const std::vector<JointLink>* links_ = nullptr;
    const std::function<void()>* afterPart_ = nullptr;
    std::vector<btScalar> impulses_;  // of the predicted points of the island being cut, summed over its parts
    btScalar projectBeyond_ = 0;
    std::vector<int> islandParts_;                     // per island tag, this step
    int wholeParts_ = 1;                               // of the whole world, when its islands are not split
    std::vector<btScalar> biases_;                     // of an island's cone limits, while it is cut
    std::vector<std::vector<JointLink>> islandLinks_;  // per island tag, gathered when first asked for
    bool linksGathered_ = false;
    std::vector<const btPersistentManifold*> predicted_;  // sorted, gathered when first asked for
    bool predictedGathered_ = false;
    std::vector<std::vector<btBroadphasePair*>> islandPairs_;  // per island tag, gathered when first asked for
    bool pairsGathered_ = false;
    std::vector<btBroadphasePair*> pairs_;              // of the island being cut
    int island_ = -1;                                   // the island being cut
    std::vector<btPersistentManifold*> predictedHere_;  // of the island being cut
    btManifoldArray found_;
    btAlignedObjectArray<btPersistentManifold*> contacts_;  // of the island being cut, this part
    int mostParts_ = 1;
    // Per body (by array index): where its static and kinematic broadphase partners
    // begin in partners_; gathered when first asked for after each collision detection.
    std::vector<int> partnerStart_;
    std::vector<btCollisionObject*> partners_;
    bool partnersGathered_ = false;
    void gatherPartners();
};

// The most parts a step is cut into, and how far a jointed body may turn in one part.
// A step is cut only while a joint is being pulled apart or a limb swings hard (a blast
// and the tumble after it): limbs flopping as a body falls or settles are left to the
// projection, and cut steps left a creature lying on the grass rocking for seconds.
inline constexpr int kMaxStepParts = 16;
inline constexpr btScalar kMaxTurnPerPart = 0.15f;  // radians
inline constexpr btScalar kPartingToCut = 2;        // metres per second between a joint's sides
inline constexpr btScalar kSwingToCut = 0.5f;       // radians in one step
// A part's solver iterations: its share of the step's, at least this many. Small steps
// hold joints better than many iterations do, and a cut step's solving then costs about
// what one whole step's does.
inline constexpr int kMinPartIterations = 3;

// Into how many equal parts a step of `dt` is cut so that no awake jointed body of these
// links turns further than kMaxTurnPerPart in one part, counting the turn a joint will
// give a limb whose side of it moves away from the other (a blast).
int stepPartsFor(const std::vector<JointLink>& links, btScalar dt);

// Steps a world by `dt`, each island of it (bodies linked by joints or touching, as Bullet
// gathers them) solved and moved in the parts stepPartsFor asks for its own joints. A
// velocity-level solver keeps the anchors' speeds together but not their paths: a limb
// turning a radian in a step swings its anchor off the straight line the solver assumed,
// and a blast's limbs came apart by half a metre in one step even in free space. Cut into
// parts the drift falls with the square of the part. The step's collision detection is
// done once: the contacts an island has at its start are carried through its parts, and
// its fast bodies are swept against static surfaces in every part. Stretched joints are
// projected after each part, and `afterPart` runs after each part but an island's last.
// Returns the most parts an island took.
class PartedStep {
public:
    int step(SweptWorld& world, const std::vector<JointLink>& links, btScalar dt, btScalar projectBeyond,
             const std::function<void()>& afterPart = {});

private:
    std::vector<JointRates> rates_;  // per body of the world, by its array index
    std::vector<char> jointed_;      // per body of the world: held by a joint
};

// Moves the first body of each link whose anchors are further apart than `beyond` back
// onto the joint, as far as it goes without entering a static surface of `world`, the
// two sharing one velocity at the anchor.
void projectJoints(SweptWorld& world, const std::vector<JointLink>& links, btScalar beyond);
// The same, knowing that the links' bodies have no contacts but `contacts`.
void projectJoints(SweptWorld& world, const std::vector<JointLink>& links, btScalar beyond,
                   btPersistentManifold* const* contacts, int numContacts);

}  // namespace eng::detail
