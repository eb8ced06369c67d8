/*
 * These tests build gallery rooms by name in a headless engine and check what a player would rely
 * on in them. The parameterised test runs once for each name the gallery lists, looking at the
 * built objects first, then stepping physics to probe the floor and watch the props. The two plain
 * tests load one named room each for a trait of its own: metal walls, or weak gravity that must
 * end with the scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/gallery/Gallery.h"
#include "engine/app/Platform.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Ray.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "tests/Harness.h"

namespace {

struct RoomScene : Harness {
    explicit RoomScene(const std::string& room) : Harness([](eng::Engine& e) { eng::installPlatform(e); }) {
        // Opened in the constructor body, after root's nullptr initializer has run, so the pointer
        // stored here is not overwritten.
        open("room", [room, this](eng::Scene& s) { root = &content::gallery::buildRoom(s, room); });
    }
    eng::GameObject* root = nullptr;
};

class RoomTest : public ::testing::TestWithParam<std::string> {};

}  // namespace

// Every room is a place to play in: lit (a sun and at least one lamp light tagged
// "light"), with its air, the two markers, a floor under both markers, and loose props
// that settle rather than fall out of the world.
TEST_P(RoomTest, IsLitFurnishedAndStandsOnItsFloor) {
    RoomScene r(GetParam());
    ASSERT_NE(r.root, nullptr);
    EXPECT_NE(r.root->getComponent<eng::Environment>(), nullptr);

    bool sun = false;
    for (auto* l : r.root->getComponentsInChildren<eng::Light>()) sun = sun || l->type == eng::LightType::Directional;
    EXPECT_TRUE(sun);
    auto lamps = r.engine.scene().findAllWithTag("light");
    ASSERT_FALSE(lamps.empty());
    for (auto* l : lamps) EXPECT_NE(l->getComponent<eng::Light>(), nullptr) << l->path();

    r.frames(2);
    auto* world = eng::PhysicsWorld::of(r.engine);
    ASSERT_NE(world, nullptr);
    for (const char* spot : {"Player spot", "Ragdoll spot"}) {
        eng::GameObject* o = r.root->transform().find(spot);
        ASSERT_NE(o, nullptr) << spot;
        eng::RaycastHit hit;
        // Starting 1 m above the marker lets a marker level with the floor still find it. The 1.8
        // m limit below then allows the floor at most 0.8 m under the marker.
        eng::Vec3 from = o->transform().position() + eng::Vec3{0, 1.0f, 0};
        ASSERT_TRUE(world->raycast(eng::Ray{from, {0, -1, 0}}, hit, 5)) << spot << " has no floor below";
        EXPECT_LT(hit.distance, 1.8f) << spot;
    }

    // Gathered before the 240 frames, so a prop that drops out of the room is still checked.
    std::vector<eng::Rigidbody*> props = r.root->getComponentsInChildren<eng::Rigidbody>();
    r.frames(240);
    for (auto* rb : props) {
        eng::Vec3 p = rb->transform().position();
        ASSERT_TRUE(p.isFinite()) << rb->gameObject().path();
        EXPECT_GT(p.y, -0.3f) << rb->gameObject().path() << " fell through the floor";
        EXPECT_LT(rb->speed(), 1.0f) << rb->gameObject().path() << " never settled";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRoom, RoomTest, ::testing::ValuesIn(content::gallery::roomNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             // Test names cannot hold spaces: "shooting range" becomes
                             // "shooting_range".
                             std::string n = info.param;
                             for (char& c : n)
                                 if (c == ' ') c = '_';
                             return n;
                         });

TEST(RoomTest, ShootingRangeWallsAreMetal) {
    RoomScene r("shooting range");
    int metal = 0;
    for (auto* c : r.root->getComponentsInChildren<eng::BoxCollider>())
        if (c->material && c->staticFriction() == 0.2f) ++metal;
    EXPECT_EQ(metal, 5);  // four walls and the backstop
}

TEST(RoomTest, OpenSpaceFloatsAtLowGravityAndTheNextSceneDoesNot) {
    RoomScene r("open space");
    r.frames(1);
    auto* world = eng::PhysicsWorld::of(r.engine);
    EXPECT_NEAR(world->gravity().y, -1.6f, 1e-4f);
    // The same world pointer is read after this load, so gravity left over from the first room
    // would show.
    r.engine.scenes().add("after", [](eng::Scene& s) { content::gallery::buildRoom(s, "park"); });
    r.engine.loadSceneNow("after");
    r.frames(1);
    EXPECT_NEAR(world->gravity().y, -9.81f, 1e-3f);
}
