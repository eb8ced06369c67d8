#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/physics/SweptWorld.h"
#include "tests/engine/physics/SweptFloorWorld.h"

using namespace eng::detail;

namespace {

// A limb leaning on the floor at 45 degrees and falling over about the end it stands on:
// that end stays put while its centre goes down faster than the sweep lets a body go into
// a surface in one step.
struct Pivot : SweptFloorWorld {
    Pivot() {
        const btQuaternion leaning(btVector3(0, 0, 1), SIMD_PI / 4);
        // From the centre of the end sphere it stands on to the limb's centre.
        const btVector3 up = quatRotate(leaning, btVector3(0, 0.4f, 0));
        const btVector3 centre = btVector3(0, 0.05f, 0) + up;
        btVector3 inertia;
        limbShape.calculateLocalInertia(2, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(2, nullptr, &limbShape, inertia);
        info.m_startWorldTransform = btTransform(leaning, centre);
        limb = std::make_unique<btRigidBody>(info);
        limb->setCcdMotionThreshold(0.025f);
        limb->setCcdSweptSphereRadius(0.04f);
        limb->setActivationState(DISABLE_DEACTIVATION);
        world->addRigidBody(limb.get());
        // Turning about the end it stands on: that end does not move.
        const btVector3 spin(0, 0, 10);
        limb->setAngularVelocity(spin);
        limb->setLinearVelocity(spin.cross(up));
    }
    ~Pivot() { world->removeRigidBody(limb.get()); }

    btCapsuleShape limbShape{0.05f, 0.8f};
    std::unique_ptr<btRigidBody> limb;
};

}  // namespace

// Sweeps that stop a body at a surface judge its motion where it touches the surface:
// a limb falling over about the end it stands on crosses nothing. Judged by its centre,
// which goes down, it was stopped at the very start of every step and stood leaning in
// the air for good (a ragdoll whose limb rolled on the floor so, and a missile that came
// near it, hung still while gravity piled up speed in them).
TEST(SweptMotion, ALimbFallingOverAboutTheEndItStandsOnLiesDown) {
    Pivot p;
    ASSERT_LT(p.limb->getLinearVelocity().y(), -2.5f) << "its centre goes down faster than a sweep lets it in";
    const btScalar from = p.limb->getWorldTransform().getOrigin().y();
    for (int step = 0; step < 50; ++step) p.world->stepSimulation(0.02f, 0);
    const btScalar lying = p.limb->getWorldTransform().getOrigin().y();
    EXPECT_LT(lying, 0.1f) << "from " << from;
    EXPECT_GT(lying, 0.03f) << "not into the floor";
}

namespace {

// A floor, a wall and a heap of loose boxes, and a limb above the floor whose bounds the
// broadphase took over the way it was about to go.
struct Room : SweptFloorWorld {
    Room() {
        wall.setCollisionShape(&wallShape);
        wall.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(1.2f, 1, 0)));
        world->addCollisionObject(&wall);
        btVector3 inertia;
        boxShape.calculateLocalInertia(1, inertia);
        for (int i = 0; i < 12; ++i) {
            btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &boxShape, inertia);
            info.m_startWorldTransform = btTransform(btQuaternion(0.3f * i, 0.1f, 0),
                                                     btVector3(0.2f * (i % 4), 0.1f + 0.2f * (i / 4), 0.1f * i));
            boxes.push_back(std::make_unique<btRigidBody>(info));
            world->addRigidBody(boxes.back().get());
        }
        limbShape.calculateLocalInertia(2, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(2, nullptr, &limbShape, inertia);
        // Lying 3 cm above the floor, about to go down into it and on into the wall.
        info.m_startWorldTransform =
            btTransform(btQuaternion(btVector3(0, 0, 1), SIMD_HALF_PI), btVector3(0.3f, 0.08f, 0.4f));
        limb = std::make_unique<btRigidBody>(info);
        world->addRigidBody(limb.get());
        btTransform ahead = limb->getWorldTransform();
        ahead.setOrigin(ahead.getOrigin() + btVector3(1, -0.3f, -0.2f));
        limb->setInterpolationWorldTransform(ahead);
        world->performDiscreteCollisionDetection();
    }
    ~Room() {
        world->removeRigidBody(limb.get());
        for (auto& b : boxes) world->removeRigidBody(b.get());
        world->removeCollisionObject(&wall);
    }

    btBoxShape wallShape{btVector3(0.1f, 1, 2)}, boxShape{btVector3(0.1f, 0.1f, 0.1f)};
    btCollisionObject wall;
    btCapsuleShape limbShape{0.05f, 0.4f};
    std::vector<std::unique_ptr<btRigidBody>> boxes;
    std::unique_ptr<btRigidBody> limb;
};

}  // namespace

// A sweep inside the bounds the broadphase took for the body looks only at its partners
// there; it must meet what the broadphase's own sweep meets, at the same fraction with the
// same normal, turning or not, near the floor and the wall or clear of them.
TEST(SweptMotion, SweepsAmongBroadphasePartnersMeetWhatTheWholeBroadphaseMeets) {
    Room r;
    const btTransform from = r.limb->getWorldTransform();
    int hits = 0;
    for (int i = 0; i < 40; ++i) {
        const float t = static_cast<float>(i) / 39;
        btTransform to(from.getRotation() * btQuaternion(btVector3(1, 0, 0), 0.2f * t),
                       from.getOrigin() + btVector3(t, -0.3f * t, -0.2f * t));
        StaticSweep ours(r.limb.get(), from.getOrigin(), to.getOrigin(), r.dispatcher);
        StaticSweep whole(r.limb.get(), from.getOrigin(), to.getOrigin(), r.dispatcher);
        r.world->sweepStatic(r.limbShape, from, to, ours);
        r.world->convexSweepTest(&r.limbShape, from, to, whole);
        ASSERT_EQ(ours.hasHit(), whole.hasHit()) << "sweep " << i;
        if (!whole.hasHit()) continue;
        ++hits;
        EXPECT_EQ(ours.m_closestHitFraction, whole.m_closestHitFraction) << "sweep " << i;
        EXPECT_EQ(ours.m_hitCollisionObject, whole.m_hitCollisionObject) << "sweep " << i;
        EXPECT_TRUE(ours.m_hitNormalWorld == whole.m_hitNormalWorld) << "sweep " << i;
    }
    EXPECT_GT(hits, 10) << "the sweeps reach the floor and the wall";
}
