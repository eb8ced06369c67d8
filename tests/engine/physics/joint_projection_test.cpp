#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "engine/physics/SweptWorld.h"
#include "tests/engine/physics/SweptFloorWorld.h"

using namespace eng::detail;

namespace {

// Three boxes jointed in a chain over a floor: the grandparent high up, the parent below
// it, and the child lying 2.5 cm into the floor with its joint's anchor 5 cm above its
// parent's. The child cannot go down to its parent, so the parent must come up, and the
// grandparent with it.
struct Chain : SweptFloorWorld {
    Chain() {
        const std::array<btVector3, 3> at{btVector3(0.4f, 0.8f, 0), btVector3(0.4f, 0.3f, 0),
                                          btVector3(0.2f, 0.075f, 0)};
        btVector3 inertia;
        boxShape.calculateLocalInertia(1, inertia);
        for (size_t i = 0; i < at.size(); ++i) {
            btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &boxShape, inertia);
            info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), at[i]);
            bodies[i] = std::make_unique<btRigidBody>(info);
            bodies[i]->setActivationState(DISABLE_DEACTIVATION);
            world->addRigidBody(bodies[i].get());
        }
        // Parents first, as the game's ragdolls list their joints.
        links.push_back({bodies[1].get(), bodies[0].get(), btVector3(0, 0.2f, 0), btVector3(0, -0.3f, 0)});
        links.push_back({bodies[2].get(), bodies[1].get(), btVector3(0, 0, 0), btVector3(-0.2f, -0.275f, 0)});
        world->performDiscreteCollisionDetection();
    }
    ~Chain() {
        for (auto& b : bodies) world->removeRigidBody(b.get());
    }
    float widestGap() const {
        float widest = 0;
        for (const JointLink& j : links) {
            const btVector3 gap = j.b->getWorldTransform() * j.anchorB - j.a->getWorldTransform() * j.anchorA;
            widest = std::max(widest, static_cast<float>(gap.length()));
        }
        return widest;
    }

    btBoxShape boxShape{btVector3(0.1f, 0.1f, 0.1f)};
    std::array<std::unique_ptr<btRigidBody>, 3> bodies;
    std::vector<JointLink> links;
};

}  // namespace

// The parent that came up to the child stays there and its own parent comes to it. Before,
// the parent's own joint pulled it back down in the next pass, the two joints took turns
// being open by 5 cm, and a man lying so kept a gap for as long as he lay.
TEST(JointProjection, ALimbThatCannotGoBackHoldsItsParentsToIt) {
    Chain c;
    ASSERT_NEAR(c.widestGap(), 0.05f, 1e-4f);
    const btVector3 child = c.bodies[2]->getWorldTransform().getOrigin();
    projectJoints(*c.world, c.links, 0.01f);
    EXPECT_LT(c.widestGap(), 0.01f);
    // The child, already in the floor, went no deeper.
    EXPECT_GE(c.bodies[2]->getWorldTransform().getOrigin().y(), child.y() - 1e-4f);
    EXPECT_GT(c.bodies[0]->getWorldTransform().getOrigin().y(), 0.84f);
}

// A parent between two limbs that cannot go back, each 3.5 cm into a wall of its own with
// its joint asking to go further in: the parent cannot be at both, and it meets the second
// halfway. Pulled fully to each in turn, it left whichever came first open by the whole
// 3.5 cm (a man folded into a corner kept a joint 3.5 cm open so).
TEST(JointProjection, AParentBetweenTwoLimbsThatCannotGoBackSplitsTheDifference) {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    SweptWorld world(&dispatcher, &broadphase, &solver, &config);
    btBoxShape wallShape{btVector3(0.5f, 1, 1)};
    std::array<btCollisionObject, 2> walls;
    btBoxShape boxShape{btVector3(0.1f, 0.1f, 0.1f)};
    btVector3 inertia;
    boxShape.calculateLocalInertia(1, inertia);
    // Left limb, parent, right limb; the walls' inner faces at x = -0.5 and 0.5.
    const std::array<float, 3> at{-0.435f, 0, 0.435f};
    std::array<std::unique_ptr<btRigidBody>, 3> bodies;
    for (size_t i = 0; i < 2; ++i) {
        walls[i].setCollisionShape(&wallShape);
        walls[i].setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(i == 0 ? -1.f : 1.f, 0, 0)));
        world.addCollisionObject(&walls[i]);
    }
    for (size_t i = 0; i < 3; ++i) {
        btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &boxShape, inertia);
        info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), btVector3(at[i], 0, 0));
        bodies[i] = std::make_unique<btRigidBody>(info);
        bodies[i]->setActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(bodies[i].get());
    }
    // Each limb's anchor on its inner face; the parent's anchors 1.75 cm further out.
    std::vector<JointLink> links{{bodies[0].get(), bodies[1].get(), btVector3(0.1f, 0, 0), btVector3(-0.3525f, 0, 0)},
                                 {bodies[2].get(), bodies[1].get(), btVector3(-0.1f, 0, 0), btVector3(0.3525f, 0, 0)}};
    world.performDiscreteCollisionDetection();
    auto gap = [&](const JointLink& j) {
        return static_cast<float>(
            (j.b->getWorldTransform() * j.anchorB - j.a->getWorldTransform() * j.anchorA).length());
    };
    ASSERT_NEAR(gap(links[0]), 0.0175f, 1e-4f);
    projectJoints(world, links, 0.01f);
    // The limbs stayed where they were; the parent is nearer the middle than either end.
    EXPECT_NEAR(bodies[0]->getWorldTransform().getOrigin().x(), at[0], 1e-3f);
    EXPECT_NEAR(bodies[2]->getWorldTransform().getOrigin().x(), at[2], 1e-3f);
    EXPECT_LT(std::max(gap(links[0]), gap(links[1])), 0.025f);
    for (auto& b : bodies) world.removeRigidBody(b.get());
    for (auto& w : walls) world.removeCollisionObject(&w);
}
