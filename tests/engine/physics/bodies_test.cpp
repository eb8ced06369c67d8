/*
 * Drives rigid bodies and joints through whole engine frames and checks what game code can
 * observe: positions, velocities, sleep, anchors and the number of bodies. Scenes are filled in a
 * builder lambda that the fixture runs during its own construction, so the pointers the lambda
 * sets are ready on the next statement. Those variables are declared before the fixture, since the
 * lambda captures them by reference. Frames last 1/60 s while a physics step is 0.02 s, so one
 * frame may hold no step at all; two frames hold at least one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/SpringJoint.h"
#include "tests/engine/physics/ClassicRagdoll.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace eng;

// The ragdoll is built one unit up and kinematic, so for the first second neither gravity nor its
// joints may move it. Only after the switch does it act as a jointed body.
TEST(Bodies, KinematicRagdollHoldsThenFallsWhenSwitchedToDynamic) {
    ragdoll::Built rd;
    PhysicsScene ps([&](Scene& s) {
        addFloor(s);
        rd = ragdoll::build(s, {0, 1, 0}, {}, "Ragdoll", true);
    });
    ps.frames(60);
    // Limb 2 is the head: 1.6 in ragdoll space plus the origin's height of 1 gives 2.6.
    EXPECT_NEAR(rd.limbs[2]->transform().position().y, 2.6f, 1e-4f);  // the head stays put
    for (Rigidbody* b : rd.bodies) b->setKinematic(false);
    ps.frames(180);
    // Collapsed on the floor: the head is low, and nothing fell through.
    float headY = rd.limbs[2]->transform().position().y;
    EXPECT_LT(headY, 0.6f);
    for (GameObject* limb : rd.limbs) EXPECT_GT(limb->transform().position().y, 0.f) << limb->name();
    // The joints held: each child limb's anchor still meets its parent's.
    for (size_t j = 0; j < ragdoll::kJoints; ++j) {
        CharacterJoint& joint = *rd.joints[j];
        // The two anchors are stored in different spaces, one in the child limb's and one in the
        // parent's, so both go to world space before they are compared.
        Vec3 here = joint.transform().transformPoint(joint.anchor);
        Vec3 there = joint.connectedBody->transform().transformPoint(joint.connectedAnchor);
        EXPECT_LT(distance(here, there), 0.05f) << joint.gameObject().name();
    }
}

TEST(Bodies, KinematicBodyFollowsItsTransformAndPushesWhatItMeets) {
    Rigidbody *pusher = nullptr, *ball = nullptr;
    PhysicsScene ps([&](Scene& s) {
        addFloor(s);
        auto& o = s.createObject("Pusher");
        o.transform().setPosition({-3, 0.5f, 0});
        o.addComponent<BoxCollider>();
        pusher = &o.addComponent<Rigidbody>();
        pusher->isKinematic = true;
        ball = &addBall(s, {0, 0.5f, 0});
    });
    // One small move per frame makes the box travel at 6 units a second instead of jumping through
    // the ball. Sixty moves of 0.1 take it from -3 to 3.
    for (int i = 0; i < 60; ++i) {
        pusher->transform().setPosition(pusher->transform().position() + Vec3{0.1f, 0, 0});
        ps.frames(1);
    }
    EXPECT_NEAR(pusher->transform().position().x, 3.f, 1e-3f);
    EXPECT_GT(ball->transform().position().x, 3.f);  // shoved ahead of the box
}

// Handle and ball start at the same point, so the distance the handle moves is the distance
// between the anchors. With a slack of 2, a move of 1.5 must do nothing, while a move of 4
// overshoots by 2 and must pull.
TEST(Bodies, SpringJointPullsOnlyOutsideItsSlack) {
    struct Case {
        float handleMove;  // how far the handle goes after the body is connected
        bool pulled;
    };
    for (Case c : {Case{1.5f, false}, Case{4.f, true}}) {
        Rigidbody* held = nullptr;
        GameObject* handle = nullptr;
        PhysicsScene ps([&](Scene& s) {
            handle = &s.createObject("Rigidbody dragger");
            handle->addComponent<Rigidbody>().isKinematic = true;
            held = &addBall(s, {0, 0, 0}, 0.2f);
            held->useGravity = false;
            auto& spring = handle->addComponent<SpringJoint>();
            spring.spring = 50;
            spring.damper = 5;
            spring.maxDistance = 2;
            spring.setConnectedBody(held);  // anchored where the handle is now
        });
        ps.frames(2);
        handle->transform().setPosition({-c.handleMove, 0, 0});
        ps.frames(30);
        float x = held->transform().position().x;
        if (c.pulled) {
            EXPECT_LT(x, -0.5f);
            // Ten seconds let the damper take out the swing before the distance to the handle, now
            // at x = -4, is measured. The bound is the slack of 2 plus a margin of 0.2.
            ps.frames(600);
            // Back inside the slack, where it swings freely: never pulled past it.
            EXPECT_LT(std::fabs(held->transform().position().x + c.handleMove), 2.2f);
        } else {
            // Exact zeros are meant here: without gravity, and inside the slack, not even a tiny
            // force may reach the ball.
            EXPECT_EQ(x, 0.f);
            EXPECT_EQ(held->speed(), 0.f);
        }
    }
}

// Covers the route where game code writes the field directly instead of calling setConnectedBody:
// a later frame has to notice the change and work out the anchor itself.
TEST(Bodies, ConnectingABodyFixesItsAnchorWhereTheJointsAnchorIsThen) {
    Rigidbody* held = nullptr;
    SpringJoint* spring = nullptr;
    PhysicsScene ps([&](Scene& s) {
        auto& handle = s.createObject("Handle");
        handle.transform().setPosition({1, 2, 3});
        handle.addComponent<Rigidbody>().isKinematic = true;
        spring = &handle.addComponent<SpringJoint>();
        held = &addBall(s, {0, 2, 3}, 0.5f);
        held->useGravity = false;
    });
    ps.frames(1);
    spring->connectedBody = held;  // assigned straight to the field
    ps.frames(1);
    // The handle at (1, 2, 3) seen from the unturned ball at (0, 2, 3) is (1, 0, 0).
    EXPECT_NEAR(spring->connectedAnchor.x, 1.f, 1e-4f);  // the handle's point, in the ball's space
    EXPECT_NEAR(spring->connectedAnchor.y, 0.f, 1e-4f);
}

TEST(Bodies, DragAndRuntimeFieldWritesTakeEffect) {
    Rigidbody *free = nullptr, *dragged = nullptr;
    PhysicsScene ps([&](Scene& s) {
        free = &addBall(s, {0, 0, 0});
        // Ten units apart in z, the two balls move along parallel lines and never touch, so drag
        // is the one difference between them.
        dragged = &addBall(s, {0, 0, 10});
        for (Rigidbody* b : {free, dragged}) {
            b->useGravity = false;
            b->setVelocity({5, 0, 0});
        }
        dragged->drag = 10;
    });
    ps.frames(60);
    EXPECT_NEAR(free->speed(), 5.f, 1e-3f);
    EXPECT_LT(dragged->speed(), 0.01f);
    // Fields written directly by game code act at the next step.
    free->useGravity = true;
    free->drag = 0;
    ps.frames(30);
    // Half a second of ordinary gravity gives nearly -5, so -3 leaves room for the step that picks
    // up the new field.
    EXPECT_LT(free->velocity().y, -3.f);
    free->isKinematic = true;
    Vec3 at = free->transform().position();
    // The ball was still moving sideways and falling when it became kinematic; both motions must
    // end at once, hence the exact comparison.
    ps.frames(30);
    EXPECT_EQ(free->transform().position(), at);
}

// Impulse divides by the mass, 4 / 2 = 2, while VelocityChange ignores it and adds 1 to make 3.
// Both show in the velocity at once, with no frame run in between.
TEST(Bodies, ForceModesScaleAsExpected) {
    Rigidbody* b = nullptr;
    PhysicsScene ps([&](Scene& s) {
        b = &addBall(s, {0, 0, 0});
        b->useGravity = false;
        b->mass = 2;
    });
    b->addForce({4, 0, 0}, ForceMode::Impulse);
    EXPECT_NEAR(b->velocity().x, 2.f, 1e-5f);
    b->addForce({1, 0, 0}, ForceMode::VelocityChange);
    EXPECT_NEAR(b->velocity().x, 3.f, 1e-5f);
    // A force from the frame pass acts over one step only: 10 N on 2 kg for 0.02 s.
    b->addForce({0, 10, 0});
    // Ten frames hold about eight steps, so a force that was wrongly kept would give about 0.8
    // instead of 0.1.
    ps.frames(10);
    EXPECT_NEAR(b->velocity().y, 0.1f, 1e-4f);
    // Acceleration ignores the mass: 10 for one step of 0.02 s adds 0.2, where a plain force would
    // add 0.1.
    b->addForce({0, 0, 10}, ForceMode::Acceleration);
    ps.frames(10);
    EXPECT_NEAR(b->velocity().z, 0.2f, 1e-4f);
}

TEST(Bodies, SleepNeverSwallowsAVelocityOrForce) {
    Rigidbody* b = nullptr;
    PhysicsScene ps([&](Scene& s) {
        addFloor(s);
        b = &addBall(s, {0, 0.5f, 0});
    });
    ps.frames(300);
    // Stops the test here if the ball is awake, because the checks below mean something only when
    // they start from sleep.
    ASSERT_TRUE(b->isSleeping());
    b->addForce({0, 600, 0});
    ps.frames(2);
    EXPECT_GT(b->velocity().y, 1.f);
    ps.frames(300);
    ASSERT_TRUE(b->isSleeping());
    b->setVelocity({0, 3, 0});
    ps.frames(2);
    // At 3 units a second, one step lifts the ball by almost 0.06 from its rest height of 0.5,
    // just enough to pass 0.55.
    EXPECT_GT(b->transform().position().y, 0.55f);
}

// Every call below carries a NaN or an infinity and must be dropped whole. The ball has no
// gravity, so anything that slipped through would show as a position other than the exact start.
TEST(Bodies, NonFiniteInputsAreIgnoredAndLogged) {
    Rigidbody* b = nullptr;
    PhysicsScene ps([&](Scene& s) {
        b = &addBall(s, {0, 5, 0});
        b->useGravity = false;
    });
    b->setVelocity({NAN, 0, 0});
    b->addForce({0, INFINITY, 0}, ForceMode::Impulse);
    b->addTorque({NAN, 0, 0});
    b->movePosition({0, NAN, 0});
    ps.frames(10);
    EXPECT_TRUE(b->transform().position().isFinite());
    EXPECT_EQ(b->transform().position(), (Vec3{0, 5, 0}));
    EXPECT_TRUE(ps.engine.log().contains("non-finite"));
    // A transform set to NaN by code is not handed to the physics either.
    b->transform().setPosition({NAN, 0, 0});
    ps.frames(2);
    // Asks the body for its position, not the transform, which was itself given the NaN.
    EXPECT_TRUE(b->position().isFinite());
}

// The copy is taken while the original is already falling. It must carry over the field values but
// own a separate physics state, so that each lands under its own starting point.
TEST(Bodies, CopiedBodyGetsItsOwnPhysics) {
    Rigidbody* original = nullptr;
    PhysicsScene ps([&](Scene& s) {
        addFloor(s);
        original = &addBall(s, {0, 3, 0});
        original->mass = 4;
        original->drag = 0.5f;
    });
    ps.frames(10);
    GameObject& copy = ps.scene().instantiate(original->gameObject(), Vec3{5, 3, 0});
    auto* rb = copy.getComponent<Rigidbody>();
    ASSERT_NE(rb, nullptr);
    EXPECT_NE(rb->state(), original->state());
    EXPECT_EQ(rb->mass, 4.f);
    EXPECT_EQ(rb->drag, 0.5f);
    // The floor has a collider but no Rigidbody, so it is not in the count.
    EXPECT_EQ(ps.physics->bodyCount(), 2);
    ps.frames(120);
    EXPECT_NEAR(copy.transform().position().x, 5.f, 1e-3f);
    EXPECT_NEAR(copy.transform().position().y, 0.5f, 0.05f);
    EXPECT_NEAR(original->transform().position().x, 0.f, 1e-3f);
}

namespace {

// Folds the raw bytes of each body's position and rotation into one number, so a difference in the
// last bit of a float changes the result. The hash depends on the order in which findComponents
// lists the bodies, so that order has to repeat between runs too.
uint64_t poseHash(Scene& s) {
    uint64_t h = 1469598103934665603ull;
    for (Rigidbody* b : s.findComponents<Rigidbody>()) {
        Vec3 p = b->transform().position();
        Quat q = b->transform().rotation();
        float v[7] = {p.x, p.y, p.z, q.x, q.y, q.z, q.w};
        unsigned char bytes[sizeof v];
        std::memcpy(bytes, v, sizeof v);
        for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    }
    return h;
}

// Drops four ragdolls, each 1.9 higher and 25 degrees further round than the one before, and
// shoots a ball at them, for plenty of contacts and joint work. Every call builds a fresh engine,
// so nothing carries over from the previous run.
uint64_t runPile() {
    PhysicsScene ps([](Scene& s) {
        addFloor(s);
        for (int i = 0; i < 4; ++i)
            ragdoll::build(s, {0.3f * static_cast<float>(i), 0.5f + 1.9f * static_cast<float>(i), 0},
                           Quat::angleAxis(25.f * static_cast<float>(i), Vec3::up()));
        auto& ball = addBall(s, {3, 1, 0}, 0.3f);
        ball.setVelocity({-20, 2, 0});
    });
    ps.frames(240);
    return poseHash(ps.scene());
}

}  // namespace

// Both runs share one process, so a result that hangs on leftover global state or on memory
// addresses can show up as a mismatch.
TEST(Bodies, IdenticalRunsEndInIdenticalPoses) {
    uint64_t first = runPile();
    EXPECT_EQ(first, runPile());
}

TEST(Bodies, JointsSurviveOtherBodiesComingAndGoWithTheirOwn) {
    Rigidbody* held = nullptr;
    SpringJoint* spring = nullptr;
    GameObject* handle = nullptr;
    PhysicsScene ps([&](Scene& s) {
        handle = &s.createObject("Handle");
        handle->addComponent<Rigidbody>().isKinematic = true;
        held = &addBall(s, {1, 0, 0}, 0.2f);
        held->useGravity = false;
        spring = &handle->addComponent<SpringJoint>();
        spring->spring = 50;
        spring->setConnectedBody(held);
    });
    ps.frames(2);
    // The handle at 0 seen from the ball at x = 1 gives an anchor of x = -1. Were the joint
    // rebuilt after the handle moves to -3, the anchor would become about -4 and the spring would
    // no longer be stretched.
    Vec3 anchor = spring->connectedAnchor;
    // A body added later (a thrown stone) leaves the joint as it was built.
    handle->transform().setPosition({-3, 0, 0});
    addBall(ps.scene(), {0, 5, 0});
    ps.frames(2);
    EXPECT_EQ(spring->connectedAnchor, anchor);
    EXPECT_LT(held->velocity().x, -0.1f);  // still pulled toward the handle
}

// The spring belongs to the lower ball and hangs it from the kinematic one. Once that one is
// destroyed the joint must go as well, even though its owner lives on.
TEST(Bodies, DestroyingTheConnectedBodyRemovesTheJoint) {
    Rigidbody *own = nullptr, *other = nullptr;
    PhysicsScene ps([&](Scene& s) {
        own = &addBall(s, {0, 5, 0}, 0.2f, "Own");
        other = &addBall(s, {0, 6, 0}, 0.2f, "Other");
        other->isKinematic = true;
        auto& spring = own->gameObject().addComponent<SpringJoint>();
        spring.spring = 200;
        spring.setConnectedBody(other);
    });
    ps.frames(30);
    EXPECT_NEAR(own->transform().position().y, 5.f, 0.1f);  // hangs on the spring
    ps.scene().destroy(other->gameObject());
    ps.frames(2);
    // Ten units to the side, so it cannot touch the falling ball.
    addBall(ps.scene(), {10, 5, 0});  // a flush of the world after the loss
    ps.frames(30);
    // Falls freely: not held at the point where the connected body was.
    EXPECT_LT(own->transform().position().y, 3.5f);
}

// The only collider sits on a child object 2 units along x, which moves the centre of mass away
// from the body's own origin.
TEST(Bodies, CentreOfMassFollowsTheCollidersUnlessSet) {
    Rigidbody* body = nullptr;
    PhysicsScene ps([&](Scene& s) {
        auto& o = s.createObject("Hammer");
        o.transform().setPosition({0, 5, 0});
        body = &o.addComponent<Rigidbody>();
        body->useGravity = false;
        auto& head = s.createObject("Head", &o);
        head.transform().setLocalPosition({2, 0, 0});
        head.addComponent<BoxCollider>();
    });
    EXPECT_NEAR(body->centerOfMass().x, 2.f, 1e-4f);
    EXPECT_NEAR(body->worldCenterOfMass().x, 2.f, 1e-4f);
    // A push through the centre of mass turns nothing; the same push at the origin does.
    body->addForceAtPosition({0, 0, 10}, body->worldCenterOfMass(), ForceMode::Impulse);
    EXPECT_NEAR(body->angularVelocity().length(), 0.f, 1e-4f);
    // The origin is 2 units from the centre of mass, so an impulse of 10 along z gives an angular
    // impulse of 20 about y.
    body->addForceAtPosition({0, 0, 10}, body->position(), ForceMode::Impulse);
    EXPECT_GT(body->angularVelocity().length(), 1.f);
    body->setCenterOfMass({0, 0, 0});
    EXPECT_NEAR(body->worldCenterOfMass().x, 0.f, 1e-4f);
    EXPECT_NEAR(body->position().x, 0.f, 1e-4f);  // the object stays where it was
}

// The scene has no floor, so a leg that comes loose keeps falling: about 4.9 units in a second,
// well past the 3 asked for. The legs start at 0.65 + 3 = 3.65.
TEST(Bodies, RemovingAJointLetsTheLimbGo) {
    ragdoll::Built rd;
    PhysicsScene ps([&](Scene& s) {
        rd = ragdoll::build(s, {0, 3, 0});
        rd.bodies[0]->isKinematic = true;  // the pelvis hangs in the air; the legs dangle
    });
    ps.frames(60);
    GameObject* leftLeg = rd.limbs[3];
    GameObject* rightLeg = rd.limbs[5];
    EXPECT_NEAR(leftLeg->transform().position().y, 3.65f, 0.1f);
    // Entry 2 of the joint table sits on limb 3, the left upper leg. The lower leg stays jointed
    // to it and falls along.
    ps.scene().destroy(*rd.joints[2]);  // the left hip
    ps.frames(60);
    EXPECT_LT(leftLeg->transform().position().y, 3.65f - 3.f);     // fell away freely
    EXPECT_NEAR(rightLeg->transform().position().y, 3.65f, 0.1f);  // the other still hangs on
}

// Each body's spin is held to its own cap, also one written to the field after the body
// joined the world.
TEST(Bodies, EachBodySpinsNoFasterThanItsCap) {
    Rigidbody *slow = nullptr, *fast = nullptr, *later = nullptr;
    PhysicsScene ps([&](Scene& s) {
        slow = &addBall(s, {0, 5, 0}, 0.5f, "Slow");
        fast = &addBall(s, {3, 5, 0}, 0.5f, "Fast");
        later = &addBall(s, {6, 5, 0}, 0.5f, "Later");
        for (Rigidbody* b : {slow, fast, later}) b->useGravity = false;
        slow->maxAngularVelocity = 7;
        fast->maxAngularVelocity = 60;
    });
    // Lets the third ball enter the world with its default cap before a new one is written.
    ps.frames(1);
    later->maxAngularVelocity = 15;
    // Far above all three caps, and with no gravity or contact to slow the balls, so the speed
    // read later is the cap itself.
    for (Rigidbody* b : {slow, fast, later}) b->setAngularVelocity({0, 400, 0});
    ps.frames(3);
    EXPECT_NEAR(slow->angularVelocity().length(), 7, 0.1f);
    EXPECT_NEAR(fast->angularVelocity().length(), 60, 0.5f);
    EXPECT_NEAR(later->angularVelocity().length(), 15, 0.2f);
}
