#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/SweptWorld.h"

using namespace eng::detail;

namespace {

// A limb leaning on the floor at 45 degrees and falling over about the end it stands on:
// that end stays put while its centre goes down faster than the sweep lets a body go into
// a surface in one step.
struct Pivot {
    Pivot() {
        world = std::make_unique<SweptWorld>(&dispatcher, &broadphase, &solver, &config);
        floor.setCollisionShape(&floorShape);
        floor.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
        world->addCollisionObject(&floor);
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
    ~Pivot() {
        world->removeRigidBody(limb.get());
        world->removeCollisionObject(&floor);
    }

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    std::unique_ptr<SweptWorld> world;
    btBoxShape floorShape{btVector3(20, 0.5f, 20)};
    btCollisionObject floor;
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
