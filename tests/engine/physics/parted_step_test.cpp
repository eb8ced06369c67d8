#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/SweptWorld.h"
#include "tests/engine/physics/ClassicRagdoll.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/engine/physics/SweptFloorWorld.h"

using namespace eng;

namespace {

// A box pushed by a steady force, a kinematic paddle sweeping into a ball, and far from
// both a ragdoll whose arm may be flung every frame: that makes the world cut its steps
// into parts, which must change nothing for the other bodies.
struct Figures {
    float boxSpeed = 0, ballSpeed = 0;
};

Figures run(bool flingArm) {
    ragdoll::Built man;
    Rigidbody *box = nullptr, *paddle = nullptr, *ball = nullptr;
    PhysicsScene ps([&](Scene& s) {
        PhysicsWorld::of(s.engine())->setGravity({0, 0, 0});
        box = &addBall(s, {0, 0, 0}, 0.25f, "Box");
        box->mass = 2;
        auto& o = s.createObject("Paddle");
        o.transform().setPosition({-2, 0, 10});
        o.addComponent<BoxCollider>().size = {0.5f, 1, 1};
        paddle = &o.addComponent<Rigidbody>();
        paddle->isKinematic = true;
        ball = &addBall(s, {0, 0, 10}, 0.3f);
        man = ragdoll::build(s, {50, 0, 0});
    });
    Figures f;
    for (int i = 0; i < 60; ++i) {
        box->addForce({4, 0, 0});
        paddle->transform().setPosition(paddle->transform().position() + Vec3{0.05f, 0, 0});
        if (flingArm) man.bodies[8]->setVelocity({0, 45, 0});
        ps.frames(1);
    }
    f.boxSpeed = box->velocity().length();
    f.ballSpeed = ball->velocity().length();
    return f;
}

}  // namespace

// Bullet clears forces after each step it takes and takes a kinematic body's speed from
// its move over one step: cut into parts, a force acted in the first part only and the
// paddle jumped its whole move in the first part, hitting the ball many times as fast.
TEST(PartedStep, ForcesAndKinematicMovesActThroughAStepCutIntoParts) {
    const Figures whole = run(false), parted = run(true);
    // 4 N on 2 kg, pushed in each of 60 frames, each push acting for one 0.02 s step.
    EXPECT_NEAR(whole.boxSpeed, 2.4f, 0.01f);
    EXPECT_NEAR(parted.boxSpeed, whole.boxSpeed, 0.01f);
    // The paddle moves at 3 units/s and sends the ball off at about twice that.
    ASSERT_GT(whole.ballSpeed, 2.f);
    EXPECT_NEAR(parted.ballSpeed, whole.ballSpeed, 0.25f * whole.ballSpeed);
}

namespace {

// A ball pushed by a steady force in free space, far from a ragdoll whose arm may be
// flung every frame, and a steady push on that ragdoll's pelvis. Returns the ball's
// place and the ragdoll's momentum along the push.
struct Motion {
    Vec3 ball;
    float momentum = 0;
};

Motion push(bool flingArm, float pelvisForce) {
    ragdoll::Built man;
    Rigidbody* ball = nullptr;
    PhysicsScene ps([&](Scene& s) {
        PhysicsWorld::of(s.engine())->setGravity({0, 0, 0});
        ball = &addBall(s, {0, 0, 0}, 0.3f);
        man = ragdoll::build(s, {50, 0, 0});
    });
    for (int i = 0; i < 30; ++i) {
        ball->addForce({2, 1, 0});
        man.bodies[0]->addForce({pelvisForce, 0, 0});
        // Flung across the push, keeping what the push gave it.
        if (flingArm) man.bodies[8]->setVelocity({man.bodies[8]->velocity().x, 45, 0});
        ps.frames(1);
    }
    Motion m{ball->transform().position(), 0};
    for (Rigidbody* b : man.bodies) m.momentum += b->mass * b->velocity().x;
    return m;
}

}  // namespace

// Only the island whose joints work hard takes its step in parts. The ball far from it
// takes each step whole and ends where it ends in a world where nothing is cut, to the
// bit: cut along with the ragdoll, its push acted over smaller steps and it came out
// elsewhere. The push on the cut ragdoll itself acts through all of its parts: it
// gives the ragdoll the momentum it gives him when nothing is flung.
TEST(PartedStep, OnlyTheIslandThatNeedsItIsCutAndItsForcesActThroughEveryPart) {
    const Motion calm = push(false, 0), flung = push(true, 0);
    EXPECT_EQ(flung.ball.x, calm.ball.x);
    EXPECT_EQ(flung.ball.y, calm.ball.y);
    EXPECT_EQ(flung.ball.z, calm.ball.z);
    const float whole = push(false, 200).momentum - calm.momentum;
    const float parted = push(true, 200).momentum - flung.momentum;
    ASSERT_GT(whole, 10.f);
    EXPECT_NEAR(parted, whole, 0.02f * whole);
}

// A free body spinning fast has its step cut, as a limb does, so that a prop a blast
// flung meets the wall it tumbles into along its turn (a gas bottle spinning at 35 rad/s
// was kicked up onto the wall cabinets in one whole step). Turning about an axis it is
// round about changes nothing of its shape: a ball, or a capsule rolling along its
// length (a limb come off, rolling over the deck at 100 rad/s), is left whole.
TEST(PartedStep, AFreeBodyTumblingFastIsCutButOneRollingIsNot) {
    struct Case {
        const char* what;
        btCollisionShape* shape;
        btVector3 spin;  // in the body's own frame, radians per second
        bool cut;
    };
    btBoxShape box(btVector3(0.16f, 0.45f, 0.16f));
    btSphereShape ball(0.2f);
    btCapsuleShape capsule(0.05f, 0.4f);  // along its local y
    const Case cases[] = {
        {"box tumbling", &box, {35, 0, 0}, true},
        {"box turning slowly", &box, {10, 0, 0}, false},
        {"ball spinning", &ball, {100, 0, 0}, false},
        {"capsule rolling along its length", &capsule, {0, 100, 0}, false},
        {"capsule tumbling end over end", &capsule, {0, 0, 100}, true},
    };
    for (const Case& c : cases) {
        btDefaultCollisionConfiguration config;
        btCollisionDispatcher dispatcher(&config);
        btDbvtBroadphase broadphase;
        btSequentialImpulseConstraintSolver solver;
        eng::detail::SweptWorld world(&dispatcher, &broadphase, &solver, &config);
        world.setGravity(btVector3(0, 0, 0));
        btVector3 inertia;
        c.shape->calculateLocalInertia(5, inertia);
        const btTransform turned(btQuaternion(btVector3(1, 1, 0).normalized(), 0.7f), btVector3(0, 1, 0));
        btRigidBody body(btRigidBody::btRigidBodyConstructionInfo(5, nullptr, c.shape, inertia));
        body.setWorldTransform(turned);
        body.setAngularVelocity(turned.getBasis() * c.spin);
        world.addRigidBody(&body);
        eng::detail::PartedStep step;
        const int parts = step.step(world, {}, 0.02f, 0);
        EXPECT_EQ(parts > 1, c.cut) << c.what << ": " << parts << " parts";
        world.removeRigidBody(&body);
    }
}

namespace {

// A box spinning fast about the way it moves, sliding into the face of a box at rest
// (no gravity): the spin cuts their island's step into parts. With `offset` each box's
// shape is set off from its centre of mass, as a body's collider often is, which makes
// it a compound shape. Returns how far the two boxes overlap after `steps`.
btScalar overlapAfterSlidingIn(bool offset, int steps) {
    struct Boxes : SweptFloorWorld {
        explicit Boxes(bool offset) {
            world->setGravity(btVector3(0, 0, 0));
            const btVector3 shift = offset ? btVector3(0, 0.1f, 0) : btVector3(0, 0, 0);
            for (int i = 0; i < 2; ++i) {
                compounds[i].addChildShape(btTransform(btQuaternion::getIdentity(), shift), &box);
                btCollisionShape* shape = offset ? static_cast<btCollisionShape*>(&compounds[i]) : &box;
                btVector3 inertia;
                shape->calculateLocalInertia(4, inertia);
                btRigidBody::btRigidBodyConstructionInfo info(4, nullptr, shape, inertia);
                info.m_startWorldTransform.setOrigin(btVector3(i == 0 ? 0 : 0.41f, 2, 0) - shift);
                bodies[i] = std::make_unique<btRigidBody>(info);
                bodies[i]->setActivationState(DISABLE_DEACTIVATION);
                world->addRigidBody(bodies[i].get());
            }
            bodies[0]->setLinearVelocity(btVector3(4, 0, 0));
            bodies[0]->setAngularVelocity(btVector3(40, 0, 0));
        }
        ~Boxes() {
            for (auto& b : bodies) world->removeRigidBody(b.get());
        }
        Boxes(const Boxes&) = delete;
        Boxes& operator=(const Boxes&) = delete;

        btBoxShape box{btVector3(0.2f, 0.2f, 0.2f)};
        btCompoundShape compounds[2]{btCompoundShape(false), btCompoundShape(false)};
        std::unique_ptr<btRigidBody> bodies[2];
    } w(offset);
    const std::vector<eng::detail::JointLink> none;
    eng::detail::PartedStep parted;
    int most = 1;
    for (int i = 0; i < steps; ++i) most = std::max(most, parted.step(*w.world, none, 0.02f, 0.01f));
    EXPECT_GT(most, 1);
    // The boxes' faces: the moving one's leading face against the other's back face.
    const btScalar lead = w.bodies[0]->getCenterOfMassPosition().x() + 0.2f;
    const btScalar back = w.bodies[1]->getCenterOfMassPosition().x() - 0.2f;
    return lead - back;
}

}  // namespace

// Each part of a cut step finds its island's contacts again where its bodies now are,
// compound shapes' as well: Bullet's compound-compound collision does not list its
// children's contacts, so two bodies whose shapes are set off from their centres met
// only in a step's first part and went through each other for the rest of it.
TEST(PartedStep, BodiesOfACutIslandMeetInEveryPartWhateverTheirShapes) {
    for (bool offset : {false, true}) {
        SCOPED_TRACE(offset ? "shapes set off from the centres" : "shapes on the centres");
        // 4 m/s is 8 cm a step: a part-step's worth of overlap is 1.3 cm, the rest of the
        // step 6.7 cm.
        EXPECT_LT(overlapAfterSlidingIn(offset, 3), 0.02f);
    }
}
