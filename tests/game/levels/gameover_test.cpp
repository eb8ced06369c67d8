#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "game/levels/collisiongameover.h"
#include "game/levels/raycastcollision.h"
#include "tests/game/levels/LevelWorld.h"
#include "tests/game/levels/WaveFixture.h"

namespace {

LevelWorld::Builder waveWith(const std::function<void(eng::Scene&, WavePieces&)>& extra) {
    return [extra](eng::Scene& s, int) {
        WavePieces p = wavePieces(s);
        if (extra) extra(s, p);
    };
}

void store(LevelWorld& w, int levelcontinue) {
    w.prefs().setInt("levelcontinue", levelcontinue);
    w.ads().initialize("1234567");
}

// An enemy walking into the player from 3 m ahead, its ray detector switched off.
void walker(eng::Scene& s, WavePieces&) {
    eng::GameObject& e = waveEnemy(s, {0, 0, 3}, {1, 0, 0});
    e.getComponent<game::raycastcollision>()->setEnabled(false);
}

void walkIn(LevelWorld& w) {
    eng::GameObject* e = w.scene().find("Enemy");
    auto* body = e->getComponent<eng::Rigidbody>();
    for (int i = 0; i < 120 && w.engine.time().timeScale() > 0; ++i) {
        body->movePosition(body->position() + eng::Vec3{0, 0, -0.05f});
        w.frames(1);
    }
}

}  // namespace

// An enemy entering the player's trigger: the game freezes with the game-over picture,
// the furthest level only rises, the interstitial comes past index 6, and 2.5 s of real
// time later the wave starts again from the top.
TEST(GameOverTest, TouchFreezesShowsTheGameOverAndReplaysTheWave) {
    struct Case {
        int index;
        int stored;
        int written;
        bool advert;
    };
    for (Case c : {Case{6, 2, 6, false}, Case{7, 2, 7, true}, Case{12, 20, 20, true}}) {
        LevelWorld w(waveWith(walker), c.index, [&](LevelWorld& lw) { store(lw, c.stored); });
        walkIn(w);
        ASSERT_EQ(w.engine.time().timeScale(), 0) << c.index;
        WavePieces p{&w.find<game::timer>(),
                     w.scene().find("Player"),
                     w.scene().find("GameOver"),
                     nullptr,
                     w.scene().find("RateUs")->getComponent<eng::Image>(),
                     nullptr};
        EXPECT_TRUE(p.gameover->activeSelf());
        EXPECT_TRUE(p.rateus->enabled());
        EXPECT_TRUE(w.engine.screen().cursorVisible);
        EXPECT_EQ(p.clock->actualelveltext->text, "");
        EXPECT_EQ(w.prefs().getInt("levelcontinue", 0), c.written) << c.index;
        w.seconds(2.4f);
        EXPECT_EQ(w.loads, 0);
        w.seconds(0.2f);
        EXPECT_EQ(w.loads, 1) << "reloaded";
        EXPECT_EQ(w.index(), c.index);
        EXPECT_EQ(w.engine.time().timeScale(), 1);
        EXPECT_EQ(w.shows("video"), c.advert ? 1 : 0) << c.index;
    }
}

// An enemy facing the player from 1.5 m sees it with its torso ray: the same freeze and
// picture, the reward button, "gameOverlevel", the touch detector switched off, and a
// reload 3 s later. The furthest level is not lowered by a game over in an earlier wave.
TEST(GameOverTest, TorsoRaySeesThePlayerOnceAndKeepsTheFurthestLevel) {
    for (int stored : {20, 4}) {
        // Only the first try has the enemy in the player's face.
        auto builds = std::make_shared<int>(0);
        auto facing = [builds](eng::Scene& s, WavePieces& p) {
            if ((*builds)++ > 0) return;
            auto* ray = waveEnemy(s, {0, 0, 1.5f}, {0, 0, -1}).getComponent<game::raycastcollision>();
            ray->gamelevelint = 10;
            ray->rewardbuton = p.reward;
        };
        LevelWorld w(waveWith(facing), 12, [&](LevelWorld& lw) { store(lw, stored); });
        w.frames(2);
        ASSERT_EQ(w.engine.time().timeScale(), 0);
        EXPECT_TRUE(w.find<game::raycastcollision>().fired());
        EXPECT_FALSE(w.find<game::collisiongameover>().enabled());
        EXPECT_TRUE(w.scene().find("GameOver")->activeSelf());
        EXPECT_TRUE(w.scene().find("Reward")->getComponent<eng::Image>()->enabled());
        EXPECT_EQ(w.prefs().getInt("levelcontinue", 0), std::max(stored, 12));
        ASSERT_EQ(w.analytics().count("gameOverlevel"), 1u);
        EXPECT_EQ(w.analytics().last()->value, 10);
        w.seconds(2.9f);
        EXPECT_EQ(w.loads, 0);
        EXPECT_EQ(w.analytics().count("gameOverlevel"), 1u) << "fires once";
        w.seconds(0.2f);
        EXPECT_EQ(w.loads, 1);
        EXPECT_EQ(w.engine.time().timeScale(), 1);
        EXPECT_EQ(w.shows("video"), 0);
    }
}

// Looking the other way, or from further than 2 m, the enemy sees nothing.
TEST(GameOverTest, TorsoRayIsShortAndLooksAhead) {
    for (auto [at, facing] :
         {std::pair{eng::Vec3{0, 0, 1.5f}, eng::Vec3{0, 0, 1}}, std::pair{eng::Vec3{0, 0, 3}, eng::Vec3{0, 0, -1}}}) {
        // Copies: clang-tidy's clang does not let a lambda capture a structured binding.
        const eng::Vec3 from = at, towards = facing;
        LevelWorld w(waveWith([from, towards](eng::Scene& s, WavePieces&) { waveEnemy(s, from, towards); }), 12);
        w.frames(30);
        EXPECT_EQ(w.engine.time().timeScale(), 1);
        EXPECT_FALSE(w.find<game::raycastcollision>().fired());
    }
}
