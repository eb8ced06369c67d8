#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/services/Log.h"
#include "game/creatures/Spawn_manager.h"
#include "game/creatures/statue_spawner.h"
#include "tests/game/GameWorld.h"

namespace {

// Notes when each copy of a template named `name` first shows up in the scene.
struct Arrivals {
    std::map<std::string, std::vector<float>> times;
    std::map<std::string, int> seen;
    void look(GameWorld& w, float now, std::initializer_list<const char*> names) {
        for (const char* n : names) {
            const int c = w.count(n);
            for (int i = seen[n]; i < c; ++i) times[n].push_back(now);
            seen[n] = c;
        }
    }
};

void expectTimes(const std::vector<float>& got, const std::vector<float>& want, const char* what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    // Calls come due in the frame after their time, a frame is 1/60 s.
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1.5f / 60) << what << " #" << i;
}

}  // namespace

// Over the first 30 s: statue 0 at 0, 8.4, 16.8, 25.2 s; statue 1 at 2.1, 12.6, 23.1 s;
// statue 2 at 4.2, 16.8, 29.4 s; statue 3 at 6.3 and 21.1 s (its period is 14.8 s),
// each copy where the spot stands, turned as it is.
TEST(StatueSpawnerTest, FollowsItsTimetableAtTheSpot) {
    eng::GameObject* spot = nullptr;
    GameWorld w([&](eng::Scene& s) {
        auto& spawner = s.createObject("Spawner").addComponent<game::statue_spawner>();
        for (const char* n : {"S0", "S1", "S2", "S3"}) spawner.statues.emplace_back(&s.templates().createObject(n));
        spot = &s.createObject("Spot");
        spot->transform().setPosition({3, 0, -5});
        spot->transform().setRotation(eng::Quat::euler(0, 90, 0));
        spawner.localplace = spot;
    });
    Arrivals a;
    float now = 0;
    a.look(w, now, {"S0", "S1", "S2", "S3"});
    for (int i = 0; i < 30 * 60; ++i) {
        w.frames(1);
        now += GameWorld::kFrame;
        a.look(w, now, {"S0", "S1", "S2", "S3"});
    }
    expectTimes(a.times["S0"], {0, 8.4f, 16.8f, 25.2f}, "statue 0");
    expectTimes(a.times["S1"], {2.1f, 12.6f, 23.1f}, "statue 1");
    expectTimes(a.times["S2"], {4.2f, 16.8f, 29.4f}, "statue 2");
    expectTimes(a.times["S3"], {6.3f, 21.1f}, "statue 3");
    eng::GameObject* copy = w.named("S3");
    ASSERT_NE(copy, nullptr);
    EXPECT_LT(eng::distance(copy->transform().position(), {3, 0, -5}), 1e-4f);
    EXPECT_GT(eng::dot(copy->transform().forward(), eng::Vec3{1, 0, 0}), 0.999f);
}

// Given two statues instead of four, the two come on their timetable, the other turns
// bring nothing, and the log says what the scene is missing.
TEST(StatueSpawnerTest, FewerStatuesThanTurnsAreReported) {
    GameWorld w([&](eng::Scene& s) {
        auto& spawner = s.createObject("Spawner").addComponent<game::statue_spawner>();
        for (const char* n : {"S0", "S1"}) spawner.statues.emplace_back(&s.templates().createObject(n));
        spawner.localplace = &s.createObject("Spot");
    });
    w.seconds(7);
    EXPECT_EQ(w.count("S0"), 1);
    EXPECT_EQ(w.count("S1"), 1);
    bool warned = false;
    for (const auto& l : w.engine.log().lines()) warned |= l.text.find("2 statues of 4") != std::string::npos;
    EXPECT_TRUE(warned);
}

// The regular spawners: first 10 s after the start, then every `spawntimer` seconds,
// each on its own interval. Without a positive interval nothing comes (and the log says
// why) rather than a copy every frame.
TEST(SpawnManagerTest, SpawnsAfterTenSecondsThenEveryInterval) {
    GameWorld w([&](eng::Scene& s) {
        eng::GameObject& spot = s.createObject("Gate");
        auto& first = s.createObject("One").addComponent<game::Spawn_manager>();
        first.spawn2 = &s.templates().createObject("Zombie");
        first.spawntimer = 4;
        first.localplace = &spot;
        auto& second = s.createObject("Two").addComponent<game::Spawn_manager2>();
        second.spawn2 = &s.templates().createObject("Skeleton");
        second.spawntimer = 7;
        second.localplace = &spot;
        auto& broken = s.createObject("Three").addComponent<game::Spawn_manager>();
        broken.spawn2 = &s.templates().createObject("Flood");
        broken.spawntimer = 0;
        broken.localplace = &spot;
    });
    Arrivals a;
    float now = 0;
    for (int i = 0; i < 25 * 60; ++i) {
        w.frames(1);
        now += GameWorld::kFrame;
        a.look(w, now, {"Zombie", "Skeleton", "Flood"});
    }
    expectTimes(a.times["Zombie"], {10, 14, 18, 22}, "Spawn_manager");
    expectTimes(a.times["Skeleton"], {10, 17, 24}, "Spawn_manager2");
    EXPECT_EQ(w.count("Flood"), 0);
    bool warned = false;
    for (const auto& l : w.engine.log().lines())
        warned |= l.text.find("spawntimer must be above 0") != std::string::npos;
    EXPECT_TRUE(warned);
}
