/*
 * Checks a chasing enemy in a running scene: how fast its agent moves, when it gets a new
 * destination, and what a disabled chase does. Each test builds its own Chase, whose scene builder
 * stores pointers to the camera and the enemy's components, then advances the world by frames and
 * reads the results through them.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/ragdolls/navmeshspeed.h"
#include "game/ragdolls/navmeshtarget.h"
#include "tests/game/GameWorld.h"

using eng::Vec3;

namespace {

// A 30 x 30 m floor with an enemy at the origin and the player's camera 10 m away.
struct Chase {
    Chase()
        : world([this](eng::Scene& s) {
              // Small, so the navigation mesh builds in a moment.
              eng::GameObject& floor = s.createObject("Floor");
              // The collider is 1 m thick, so centring it at y = -0.5 puts the walking surface at
              // y = 0.
              floor.transform().setPosition({0, -0.5f, 0});
              floor.addComponent<eng::BoxCollider>().size = {30, 1, 30};
              eng::GameObject& cam = s.createObject("Main Camera");
              cam.setTag("MainCamera");
              cam.transform().setPosition({0, 1.6f, 10});
              camera = &cam;
              eng::GameObject& enemy = s.createObject("Enemy");
              agent = &enemy.addComponent<eng::NavMeshAgent>();
              speed = &enemy.addComponent<game::navmeshspeed>();
              speed->navspeed = 3;
              speed->navacell = 20;
              chase = &enemy.addComponent<game::navmeshtarget>();
          }) {}

    // Set by the scene builder, which runs while `world` is made: declared before it.
    eng::GameObject* camera = nullptr;
    eng::NavMeshAgent* agent = nullptr;
    game::navmeshspeed* speed = nullptr;
    game::navmeshtarget* chase = nullptr;
    GameWorld world;
};

}  // namespace

TEST(NavmeshChaseTest, TheEnemyWalksToThePlayerAtItsOwnSpeed) {
    Chase c;
    c.world.frames(1);
    EXPECT_EQ(c.agent->speed, 3.f);
    EXPECT_EQ(c.agent->acceleration, 20.f);
    EXPECT_EQ(c.chase->target.get(), c.camera);

    float fastest = 0;
    Vec3 last = c.agent->transform().position();
    // Five seconds leave a margin: 10 m at 3 m/s take about 3.3 s, plus the time to speed up.
    for (int i = 0; i < 60 * 5; ++i) {
        c.world.frames(1);
        Vec3 p = c.agent->transform().position();
        // Height is dropped so that only ground speed counts. A frame lasts 1/60 s, so a step of
        // 0.05 m gives 0.05 * 60 = 3 m/s.
        fastest = std::max(fastest, eng::distance(Vec3{p.x, 0, p.z}, Vec3{last.x, 0, last.z}) * 60);
        last = p;
    }
    Vec3 p = c.agent->transform().position();
    EXPECT_LT(eng::distance(Vec3{p.x, 0, p.z}, {0, 0, 10}), 1.0f) << "it should stand by the player";
    EXPECT_GT(fastest, 2.5f);
    EXPECT_LT(fastest, 3.3f) << "faster than navspeed";
}

TEST(NavmeshChaseTest, TheEnemyIsSentOnOnlyOnceThePlayerMovedMoreThanAMetre) {
    struct Case {
        float move;
        bool rerouted;
    };
    for (Case k : {Case{0.9f, false}, Case{1.1f, true}}) {
        Chase c;
        c.world.frames(2);
        const Vec3 first = c.chase->destination;
        ASSERT_EQ(first, Vec3(0, 1.6f, 10));
        c.camera->transform().setPosition(first + Vec3{k.move, 0, 0});
        c.world.frames(1);
        EXPECT_EQ(c.chase->destination != first, k.rerouted) << "moved " << k.move << " m";
        // A new route takes the agent's x from about 0 to 1.1, so 0.5 separates the cases without
        // demanding an exact point.
        EXPECT_EQ(c.agent->destination().x > 0.5f, k.rerouted) << "moved " << k.move << " m";
    }
}

TEST(NavmeshChaseTest, ADisabledChaseLeavesTheAgentWhereItWasSent) {
    Chase c;
    c.world.frames(2);
    c.chase->setEnabled(false);
    // This move is almost 20 m, far beyond the 1 m limit, so an enabled chase would have changed
    // its destination.
    c.camera->transform().setPosition({8, 1.6f, -8});
    c.world.frames(2);
    EXPECT_EQ(c.chase->destination, Vec3(0, 1.6f, 10));
}
