#include <gtest/gtest.h>

#include "content/characters/Cast.h"
#include "content/characters/EnemyLocomotion.h"
#include "content/characters/Statue.h"
#include "content/characters/WalkingEnemy.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/math/MathUtil.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/content/characters/CastScene.h"

using namespace content;

namespace {

struct EnemyScene {
    eng::GameObject* root = nullptr;
    CastScene t{[this](eng::Scene& s) { root = buildWalkingEnemy(s, cast::throwerLook(2)).body.root; }};
    HumanoidParts parts() { return findHumanoidParts(*root); }
    // These tests move the enemy by hand; its navigation agent would steer it instead.
    void holdAgent() { root->getComponent<eng::NavMeshAgent>()->setEnabled(false); }
};

}  // namespace

TEST(WalkingEnemyTest, HeadIsTaggedAndEveryBodyIsKinematicWhileAlive) {
    EnemyScene e;
    HumanoidParts p = e.parts();
    EXPECT_EQ(p.head->tag(), "head");
    ASSERT_NE(p.head->getComponent<eng::Collider>(), nullptr);
    for (auto* limb : p.limbs) EXPECT_TRUE(limb->getComponent<eng::Rigidbody>()->isKinematic) << limb->name();
}

// While alive the bodies go where the clip puts the bones: the physics sees the legs
// swing and nothing falls; switched to a ragdoll it drops to the floor and lies there.
TEST(WalkingEnemyTest, BodiesFollowTheWalkThenFallAsARagdollWhenSwitched) {
    EnemyScene e;
    auto* anim = e.root->getComponent<eng::Animation>();
    ASSERT_NE(anim, nullptr);
    e.holdAgent();
    e.root->getComponent<EnemyLocomotion>()->setEnabled(false);  // hold the clip choice
    anim->play("walk");
    HumanoidParts p = e.parts();
    auto* leg = p.lowerLegL->getComponent<eng::Rigidbody>();
    float minZ = 1e9f, maxZ = -1e9f;
    for (int i = 0; i < 66; ++i) {  // one walk cycle and a bit
        e.t.frames(1);
        eng::Vec3 body = leg->position();
        // The physics steps before the clips are sampled, so a body trails its bone by at
        // most the bone's motion over one frame (a few centimetres at a walk).
        EXPECT_LT(eng::distance(body, p.lowerLegL->transform().position()), 0.06f) << "frame " << i;
        minZ = std::min(minZ, body.z);
        maxZ = std::max(maxZ, body.z);
    }
    EXPECT_GT(maxZ - minZ, 0.15f) << "the lower leg should swing back and forth";
    const float standing = p.pelvis->transform().position().y;
    EXPECT_GT(standing, 0.85f);

    switchToRagdoll(*e.root);
    EXPECT_FALSE(anim->enabled());
    ASSERT_NE(e.root->getComponent<eng::NavMeshAgent>(), nullptr);
    EXPECT_FALSE(e.root->getComponent<eng::NavMeshAgent>()->enabled());
    for (auto* limb : p.limbs) EXPECT_FALSE(limb->getComponent<eng::Rigidbody>()->isKinematic);
    e.t.frames(180);
    const float lying = p.pelvis->transform().position().y;
    EXPECT_LT(lying, 0.45f) << "the ragdoll should have fallen";
    EXPECT_GT(lying, 0.0f) << "and lie on the floor, not under it";
}

TEST(WalkingEnemyTest, LocomotionPicksTheClipFromTheSpeedAndFeedsTheLookAt) {
    EnemyScene e;
    auto* anim = e.root->getComponent<eng::Animation>();
    auto* loco = e.root->getComponent<EnemyLocomotion>();
    e.holdAgent();
    e.t.frames(30);
    EXPECT_TRUE(anim->isPlaying("idle01"));
    // Moved 2 m/s along +x: walks, and looks ahead along the path at eye height.
    for (int i = 0; i < 60; ++i) {
        e.root->transform().translate({2.f / 60, 0, 0}, eng::Space::World);
        e.t.frames(1);
    }
    EXPECT_NEAR(loco->speed(), 2, 0.2f);
    EXPECT_TRUE(anim->isPlaying("walk"));
    EXPECT_GT(loco->lookTarget().x, e.root->transform().position().x + 2);
    EXPECT_NEAR(loco->lookTarget().y, 1.65f, 0.01f);
    for (int i = 0; i < 60; ++i) {
        e.root->transform().translate({5.f / 60, 0, 0}, eng::Space::World);
        e.t.frames(1);
    }
    EXPECT_TRUE(anim->isPlaying("run"));
}

TEST(StatueTest, CellsWaitInactiveThenFallApartWhereTheStatueStands) {
    CastScene t;
    for (int i = 0; i < kStatueCount; ++i) {
        SCOPED_TRACE(i);
        StatueParts s = buildStatue(t.store(), i);
        ASSERT_GE(s.cells.size(), 8u);
        for (auto* c : s.cells) {
            EXPECT_FALSE(c->activeSelf());
            EXPECT_NE(c->getComponent<eng::Rigidbody>(), nullptr);
            EXPECT_EQ(c->transform().parent(), s.intact);
        }
        ASSERT_NE(s.headTrigger, nullptr);
        EXPECT_TRUE(s.headTrigger->isTrigger);
    }
    // Break a copy the way the breakers do: detach the cells, hide the intact statue,
    // wake the cells. They tumble down onto the floor round the plinth.
    StatueParts s = buildStatue(t.store(), 0);
    eng::GameObject& copy = t.scene().instantiate(*s.root, eng::Vec3{5, 0, 0});
    t.frames(30);
    eng::GameObject* intact = copy.transform().find("Intact");
    ASSERT_NE(intact, nullptr);
    std::vector<eng::GameObject*> cells(intact->transform().children().begin(), intact->transform().children().end());
    float topBefore = 0;
    for (auto* c : cells) topBefore = std::max(topBefore, c->transform().position().y);
    intact->transform().detachChildren();
    intact->setActive(false);
    for (auto* c : cells) c->setActive(true);
    t.frames(240);
    float topAfter = 0;
    for (auto* c : cells) {
        eng::Vec3 p = c->transform().position();
        ASSERT_TRUE(p.isFinite());
        EXPECT_GT(p.y, -0.1f);
        EXPECT_LT(eng::distance({p.x, 0, p.z}, {5, 0, 0}), 4.f);
        topAfter = std::max(topAfter, p.y);
    }
    EXPECT_LT(topAfter, topBefore - 0.8f) << "the pieces should have come down";
}

// The whole rig with a navigation mesh under it: sent somewhere, the agent walks it
// there and the locomotion plays the walk from that motion, then the idle on arrival.
TEST(WalkingEnemyTest, TheAgentWalksItAndTheLocomotionPlaysTheWalk) {
    eng::Engine engine;
    eng::installPlatform(engine);
    eng::NavigationSystem::install(engine);
    eng::GameObject* root = nullptr;
    engine.scenes().add("walk", [&](eng::Scene& s) {
        auto& floor = s.createObject("Floor");
        floor.transform().setPosition({0, -0.5f, 0});
        floor.addComponent<eng::BoxCollider>().size = {30, 1, 30};
        root = buildWalkingEnemy(s, cast::throwerLook(2)).body.root;
    });
    engine.loadSceneNow("walk");
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) engine.frame(1 / 60.f);
    };
    frames(5);
    auto* agent = root->getComponent<eng::NavMeshAgent>();
    auto* anim = root->getComponent<eng::Animation>();
    ASSERT_TRUE(agent->setDestination({0, 0, 8}));
    frames(90);
    EXPECT_TRUE(anim->isPlaying("walk"));
    EXPECT_GT(root->transform().forward().z, 0.9f) << "it faces where it walks";
    frames(60 * 8);
    EXPECT_LT(eng::distance(root->transform().position(), {0, 0, 8}), 0.6f);
    EXPECT_TRUE(anim->isPlaying("idle01"));
}
