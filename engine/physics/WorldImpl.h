#pragma once

// Internal to engine/physics: the Bullet side of the physics components. Game code never
// includes this file.

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/physics/BlockPool.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SweptWorld.h"

namespace eng {

class CharacterController;
class Collider;
class Engine;
class GameObject;
class Joint;
class Log;
class Rigidbody;
class Scene;
class SpringJoint;
class Component;
struct PhysicMaterial;
struct Collision;

namespace detail {

inline btVector3 toBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion toBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 toEng(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat toEng(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

inline bool finite(const btTransform& t) {
    const btVector3& o = t.getOrigin();
    btQuaternion q = t.getRotation();
    return std::isfinite(o.x()) && std::isfinite(o.y()) && std::isfinite(o.z()) && std::isfinite(q.x()) &&
           std::isfinite(q.y()) && std::isfinite(q.z()) && std::isfinite(q.w());
}

inline Vec3 absScale(Vec3 s) { return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}; }

// The smallest mass Bullet is given for a moving body (a zero mass would make it static).
inline constexpr float kMinMass = 1e-4f;
// Sane ranges of the physics fields. Beyond them Bullet's float arithmetic loses the
// contacts (a 1e10 m sphere) or one blast flings the light side of a joint across the
// map (a 1e-4 kg limb on a 10 kg body), and poses go non-finite.
inline constexpr float kMaxMass = 1e5f;     // kilograms: a loaded lorry
inline constexpr float kMaxExtent = 1e4f;   // metres, a collider's radius, half-size or offset
inline constexpr float kMaxSpeed = 1000.f;  // metres per second, through the API or after a step

// Broadphase groups: triggers meet only moving bodies and character movers; movers meet
// moving bodies and triggers (their own sweeps find the rest).
inline constexpr int kGroupDynamic = btBroadphaseProxy::DefaultFilter;
inline constexpr int kGroupStatic = btBroadphaseProxy::StaticFilter;
inline constexpr int kGroupTrigger = btBroadphaseProxy::SensorTrigger;
inline constexpr int kGroupMover = btBroadphaseProxy::CharacterFilter;
inline constexpr int kGroupKinematic = btBroadphaseProxy::KinematicFilter;
inline constexpr int kMaskDynamic = btBroadphaseProxy::AllFilter;
inline constexpr int kMaskStatic = btBroadphaseProxy::AllFilter ^ kGroupStatic;
inline constexpr int kMaskKinematic = btBroadphaseProxy::AllFilter ^ (kGroupStatic | kGroupKinematic);
inline constexpr int kMaskTrigger = kGroupDynamic | kGroupKinematic;
inline constexpr int kMaskMover = kGroupDynamic;

// What a btCollisionObject's user pointer points at.
class WorldImpl;

struct Owner {
    enum class Type : uint8_t { Body, Collider, Mover };
    Type type;
    WorldImpl* world = nullptr;
    explicit Owner(Type t) : type(t) {}
};

struct BodyState;
struct JointLink;

// Ends a Bullet body made in its world's pool of bodies (WorldImpl::makeBody).
struct PooledBodyDelete {
    BlockPool* pool = nullptr;
    void operator()(btRigidBody* b) const {
        b->~btRigidBody();
        pool->release(b);
    }
};
using PooledBody = std::unique_ptr<btRigidBody, PooledBodyDelete>;

struct ColliderState : Owner {
    ColliderState() : Owner(Type::Collider) {}
    Collider* collider = nullptr;
    ObjectId id;
    uint64_t order = 0;  // when it joined the world: ties in overlap results
    BodyState* body = nullptr;
    int childIndex = -1;  // in the body's compound, or -1
    bool trigger = false;
    const void* materialSeen = nullptr;
    bool inPending = false;
    bool shapeBuilt = false;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btStridingMeshInterface> meshData;
    // Static colliders and triggers have their own collision object.
    std::unique_ptr<btCollisionObject> object;
    Vec3 lastPos;
    Quat lastRot;
    // Pose of the shape relative to its body's centre-of-mass frame.
    btTransform localInBody = btTransform::getIdentity();
    Vec3 worldCenterOffset;  // scaled collider centre in the collider object's axes
    float volume = 0;
};

struct BodyState : Owner, TransformWatcher {
    BodyState() : Owner(Type::Body) {}
    BodyState(const BodyState&) = delete;
    BodyState& operator=(const BodyState&) = delete;
    virtual ~BodyState() = default;
    // Code set its object's pose: the next step looks at the body.
    void transformChanged() override;
    Rigidbody* rb = nullptr;
    GameObject* object = nullptr;
    PooledBody body;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btEmptyShape> empty;
    std::vector<ColliderState*> colliders;  // those in the body's shape, child order
    std::vector<ColliderState*> triggers;   // trigger colliders moving with it
    btCollisionShape* shape = nullptr;      // what the btRigidBody uses
    btVector3 com{0, 0, 0};                 // centre of mass in the object's axes (metric)
    bool inWorld = false;
    bool shapeDirty = true;
    bool inPending = false;
    // Settings as last given to Bullet, to notice field writes.
    float mass = -1, drag = -1, angularDrag = -1;
    float massField = -1;  // the field as last read (mass is it clamped)
    bool useGravity = true, kinematic = false;
    int ccd = -1;
    bool gravityDirty = true;
    // Local pose written to the transform after the last step: anything else means code
    // moved the object.
    Vec3 writtenLocalPos;
    Quat writtenLocalRot;
    bool written = false;
    // World pose of the object as written after step `poseStep`: children read it
    // instead of walking up the hierarchy.
    Vec3 objectPos;
    Quat objectRot;
    uint64_t poseStep = 0;
    // The object's world pose one step before (rendered poses lie between the two), and
    // whether it was drawn elsewhere this frame and must be put back.
    Vec3 previousPos;
    Quat previousRot;
    bool placed = false;
    bool jumped = true;  // teleported or new: nothing to draw it between
    // Parent object and, when it is a body, its state (for write-back without walks).
    GameObject* parentObject = nullptr;
    BodyState* parentBody = nullptr;
    int depth = 0;
    // Kinematic motion asked for by movePosition/moveRotation.
    bool hasMovePos = false, hasMoveRot = false;
    Vec3 movePos;
    Quat moveRot;
    btTransform lastGood = btTransform::getIdentity();
    btTransform spawnPose = btTransform::getIdentity();  // where it joined the world
    float maxAngular = -1;                               // rad/s as given to the step
    int nonFinite = 0;                                   // steps that ended non-finite
    bool frozen = false;                                 // held still for good after the second
    bool leaving = false;                                // removed below the floor limit
    uint8_t warned = 0;                                  // API values already logged (one line each)
    size_t index = 0;                                    // in the world's list of bodies
    bool noted = false;                                  // touched by code since the last step
};

// What the step reads of every body to tell whether to look at it at all, kept side by
// side so that the bodies asleep and untouched cost a short read each.
struct BodyLook {
    const Rigidbody* fields = nullptr;
    const btRigidBody* body = nullptr;
    bool kinematic = false;  // as last given to Bullet
    bool active = false;     // awake after the last step
    bool noted = false;
};

struct JointState {
    WorldImpl* world = nullptr;
    Joint* joint = nullptr;
    SpringJoint* spring = nullptr;  // when it is one (they are applied each step)
    ObjectId id;
    ObjectId connectedSeen;
    BodyState* a = nullptr;
    BodyState* b = nullptr;  // null: the world
    std::unique_ptr<btTypedConstraint> constraint;
    bool dirty = true;
    bool inPending = false;
    bool ignoring = false;  // collision check between a and b switched off
    // Anchors in the two centre-of-mass frames (b's in world without b).
    btVector3 anchorA{0, 0, 0}, anchorB{0, 0, 0};
};

struct MoverState : Owner {
    MoverState() : Owner(Type::Mover) {}
    CharacterController* controller = nullptr;
    std::unique_ptr<btCapsuleShape> shape;
    std::unique_ptr<btCollisionObject> object;
    float radius = 0, height = 0;
};

// Velocities of a manifold's bodies when its first point appeared (before the solver).
struct StartedContact {
    btPersistentManifold* manifold;
    btVector3 velocity0, velocity1;
};

struct TriggerPair {
    const btPersistentManifold* manifold;
    const btCollisionObject* triggerObject;
    const btCollisionObject* otherObject;
    ObjectId trigger, other;
};

// A manifold that lost its last point during the step. If it gains one again in the same
// step the contact simply goes on (Bullet drops and re-adds drifting points).
struct EndedContact {
    const btPersistentManifold* manifold;
    const btCollisionObject* body0;
    const btCollisionObject* body1;
};

// A manifold between a trigger and a moving body, while it has points.
struct TriggerManifold {
    const btPersistentManifold* manifold;
    bool triggerFirst;  // the trigger is the manifold's body 0
};

// A contact or trigger entry copied out of Bullet after the step, so that callbacks may
// remove bodies (and with them Bullet's manifolds) while the rest wait.
struct ContactEvent {
    ObjectId collider[2];
    ObjectId body[2];
    btVector3 relative;  // velocity of side 1 minus side 0
    int firstPoint = 0, pointCount = 0;
    bool trigger = false;  // collider[0] is the trigger
};

struct ContactPointRec {
    Vec3 point, normal;  // normal from side 1 toward side 0
    ObjectId collider[2];
    float separation;
};

// Velocities of two bodies when a swept (continuous) body first predicted their contact:
// the solver slows it in that step already, before the contact itself begins.
struct PredictedContact {
    const btCollisionObject* body0 = nullptr;
    const btCollisionObject* body1 = nullptr;
    btVector3 velocity0{0, 0, 0}, velocity1{0, 0, 0};
    uint64_t step = 0;
    // The solver acted on the prediction: the report waits for the next step, when the
    // swept body has left the contact, and is made from here if no real contact began.
    bool impacted = false, reported = false;
    uint64_t impactStep = 0;
    ContactEvent pending;
    std::vector<ContactPointRec> pendingPoints;
};

class WorldImpl;
class DynamicsWorld;
class WorldDispatcher;

// The material of a collider without one.
const PhysicMaterial& defaultMaterial();
// Gives a collision object the friction and bounce of a material (null: the default).
void applyMaterialTo(btCollisionObject& o, const PhysicMaterial* m);

// The world a component of a live scene registers with, or null (a template store, no
// physics installed).
WorldImpl* worldFor(const Component& c);

// The Bullet world of one live scene and every physics object in it.
class WorldImpl {
public:
    WorldImpl(Engine& engine, Scene& scene, int solverIterations);
    ~WorldImpl();

    Engine& engine() { return engine_; }
    Scene& scene() { return scene_; }
    btDiscreteDynamicsWorld& world() { return *world_; }
    Log& log();

    void setGravity(Vec3 g);
    Vec3 gravity() const { return gravity_; }
    float fallLimit() const { return fallLimit_; }
    bool putsBackFallen() const { return putBack_; }
    void setFallLimit(float y, bool putBack);
    float jointProjection() const { return projectBeyond_; }
    void setJointProjection(float metres);
    // Sleeping thresholds of every body, those to come included; bodies held by a
    // character joint take `jointedSpin`.
    void setSleepThresholds(float speed, float spin, float jointedSpin);

    // The largest distance between the two anchors of a character joint right now.
    float largestJointGap() const;

    // Registration (from the components' enable and disable hooks). Additions wait in a
    // queue until the next step or query, when the whole hierarchy is known.
    void addBody(Rigidbody& rb);
    void removeBody(Rigidbody& rb);
    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    void refreshCollider(Collider& c);
    void refreshJoint(Joint& j);
    void refreshBody(BodyState& b);
    void addJoint(Joint& j);
    void removeJoint(Joint& j);
    void addMover(CharacterController& cc);
    void removeMover(CharacterController& cc);

    // Builds and attaches what waits in the queues.
    void flush();
    void step(float dt);
    // Places each moving body `fraction` of the way from its pose one step ago to its
    // latest, for the picture; restoreAfterRender puts the step's poses back.
    void placeForRender(float fraction);
    void restoreAfterRender();

    // A Bullet body in the world's pool: bodies made one after another lie side by side,
    // in the order the step's walks over them take.
    PooledBody makeBody(const btRigidBody::btRigidBodyConstructionInfo& info);
    // Applies a body's field values to Bullet when they changed.
    void applySettings(BodyState& b);
    // Whether any field differs from what Bullet was given (the cheap test of every step).
    static bool settingsChanged(const BodyState& b);
    void rebuildBody(BodyState& b);
    // The collider a contact point's child index names on a collision object.
    ColliderState* colliderOf(const btCollisionObject* o, int index) const;
    Collider* colliderComponent(const btCollisionObject* o, int index) const;
    static Rigidbody* bodyOf(const btCollisionObject* o);

    const std::vector<BodyState*>& bodies() const { return bodies_; }
    // Code touched the body (moved its object, asked for a move, switched it kinematic):
    // the next step looks at it, asleep or not.
    void noteBody(BodyState& b);
    // Whether the world is writing the bodies' poses to their transforms (no moves by code).
    bool writingPoses() const { return writingPoses_; }
    int bodyCount() const { return static_cast<int>(bodies_.size()); }

    // Contact callbacks (static, Bullet's are global function pointers).
    static void onContactStarted(btPersistentManifold* const& m);
    static void onContactEnded(btPersistentManifold* const& m);
    static bool onContactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int part0, int index0,
                               const btCollisionObjectWrapper* w1, int part1, int index1);

    btTransform worldPoseOf(const GameObject& o, const btVector3& offset) const;

private:
    void buildShape(ColliderState& s);
    void placeStatic(ColliderState& s, bool force);
    void detachCollider(ColliderState& s);
    void destroyColliderObject(ColliderState& s);
    void resolveCollider(ColliderState& s);
    void buildJoint(JointState& j);
    void dropJoint(JointState& j);
    void dropJointsOf(BodyState& b);
    void sortBodies();
    // Rebuilds looks_ and each body's index after bodies_ changed.
    void relist();
    void preStep(float dt);
    void checkColliderFields(ColliderState& c);
    void postStep();
    void dispatchContacts();
    void dispatchTriggers();
    void applySprings(float dt);
    // The character joints as the step sees them (links_).
    void gatherLinks();
    void belowFloor(BodyState& b);
    void nonFinite(BodyState& b);
    void freeze(BodyState& b);
    // One log line for a field value outside its sane range.
    void refuse(const GameObject& o, const std::string& field, float value, const char* outcome, float replacement);
    void forgetTriggerPairs(const btCollisionObject* o);
    void collectEvents();
    // The contacts that began (after each part of a step cut into parts, so that one
    // that begins and ends within the step is still told), and the predicted ones.
    void collectStarted();
    void collectPredicted();
    // Adds the contact report of a manifold's points, unless a side is a mover or both
    // are triggers; notes trigger entries.
    void addContact(btPersistentManifold& m, const btVector3& relative, bool predictive);
    bool touching(const btCollisionObject* a, const btCollisionObject* b) const;
    void noteTriggerPoints(const btPersistentManifold& m, bool triggerFirst);
    void deliver(const ContactEvent& e, int side);
    void removeObject(btCollisionObject* o);

    Engine& engine_;
    Scene& scene_;
    Vec3 gravity_{0, -9.81f, 0};
    float fallLimit_ = PhysicsWorld::kDefaultFallLimit;  // below it a body has left the world
    bool putBack_ = false;
    float projectBeyond_ = PhysicsWorld::kDefaultJointProjection;      // metres
    float sleepSpeed_ = PhysicsWorld::kDefaultSleepSpeed;              // m/s
    float sleepSpin_ = PhysicsWorld::kDefaultSleepSpin;                // rad/s
    float jointedSleepSpin_ = PhysicsWorld::kDefaultJointedSleepSpin;  // rad/s
    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<WorldDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;

    BlockPool bodyPool_;  // before the bodies: it outlives them
    std::vector<std::unique_ptr<BodyState>> bodyStore_;
    std::vector<BodyState*> bodies_;  // parents before children
    std::vector<BodyLook> looks_;     // one per body, in the same order
    std::vector<BodyState*> noted_;   // bodies with `noted` set
    bool writingPoses_ = false;
    bool bodiesUnsorted_ = false;
    std::vector<std::unique_ptr<ColliderState>> colliderStore_;
    std::vector<ColliderState*> statics_;  // static colliders and triggers with own objects
    std::vector<std::unique_ptr<JointState>> joints_;
    std::vector<std::unique_ptr<MoverState>> movers_;
    // Shapes of removed or rebuilt colliders: a body may point at them until the next
    // flush rebuilds it, so they are freed only then.
    std::vector<std::unique_ptr<btCollisionShape>> retiredShapes_;
    std::vector<std::unique_ptr<btStridingMeshInterface>> retiredMeshes_;
    void retireShape(ColliderState& s);
    std::vector<BodyState*> pendingBodies_;
    std::vector<ColliderState*> pendingColliders_;
    std::vector<JointState*> pendingJoints_;
    uint64_t nextOrder_ = 1;
    int springCount_ = 0;

    std::vector<JointLink> links_;  // the character joints, gathered when they change
    bool linksStale_ = true;
    PartedStep parted_;                // the step, cut into parts when jointed bodies move fast
    std::vector<BodyState*> placed_;   // drawn between steps this frame
    std::vector<BodyState*> written_;  // poses written by the last step, parents first
    std::vector<StartedContact> started_;
    std::vector<PredictedContact> predicted_;
    uint64_t stepCount_ = 0;
    friend class DynamicsWorld;
    std::vector<TriggerPair> triggerPairs_;
    std::vector<TriggerManifold> triggerManifolds_;
    std::vector<EndedContact> ended_;
    std::vector<ContactEvent> events_;
    std::vector<ContactPointRec> points_;
    std::unique_ptr<Collision> scratch_;  // reused for every report: no allocation per contact
    // The world whose step is running: Bullet's contact callbacks are global functions.
    static WorldImpl* stepping_;
};

}  // namespace detail
}  // namespace eng
