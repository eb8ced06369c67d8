#include <gtest/gtest.h>

#include "game/shooter/EnemyWaves.h"
#include "game/shooter/ExplosionDamage.h"
#include "game/shooter/GunRack.h"
#include "tests/game/GameWorld.h"
#include "tests/game/shooter/ShooterPieces.h"

using eng::Vec3;

TEST(ExplosionDamageTest, TheBlastHurtsEachLivingEnemyInReachOnceAndThrowsTheFallen) {
    pieces::Enemy near, far;
    GameWorld w([&](eng::Scene& s) {
        pieces::floor(s);
        pieces::camera(s, {0, 1.6f, 12});
        near = pieces::enemy(s, {0, 0, 0}, 150);
        far = pieces::enemy(s, {6, 0, 0}, 150);
        near.chase->setEnabled(false);
        far.chase->setEnabled(false);
        eng::GameObject& blast = s.templates().createObject("Blast");
        blast.addComponent<game::ExplosionDamage>();
    });
    w.frames(2);
    auto boom = [&] {
        w.scene().instantiate(*w.scene().templates().findPath("Blast"), Vec3{0.5f, 1, 0});
        w.frames(2);
    };
    boom();
    EXPECT_EQ(near.health->currentHealth, 50) << "100, once, however many limbs are in reach";
    EXPECT_EQ(far.health->currentHealth, 150) << "out of reach";
    boom();
    EXPECT_TRUE(near.health->isdead);
    w.frames(10);
    EXPECT_GT(near.chest->getComponent<eng::Rigidbody>()->speed(), 0.5f) << "the fallen are thrown";
    boom();
    EXPECT_EQ(near.health->currentHealth, -50) << "a dead enemy takes no more";
}

TEST(EnemyWavesTest, AFallenEnemyIsReplacedAtTheNextSpawnPointAfterTheDelay) {
    GameWorld w([](eng::Scene& s) {
        pieces::floor(s);
        pieces::camera(s, {0, 1.6f, 12});
        eng::GameObject& o = s.createObject("Waves");
        auto& waves = o.addComponent<game::EnemyWaves>();
        waves.alive = 2;
        waves.delay = 1;
        pieces::Enemy tpl = pieces::enemy(s.templates(), {});
        waves.enemy = tpl.root;
        for (float x : {-3.f, 3.f}) {
            eng::GameObject& p = s.createObject("Spawn", &o);
            p.transform().setPosition({x, 0, 0});
            waves.spawnPoints.emplace_back(&p);
        }
    });
    auto living = [&] {
        int n = 0;
        for (game::EnemyHealth* h : w.scene().findComponents<game::EnemyHealth>()) n += h->isdead ? 0 : 1;
        return n;
    };
    w.seconds(0.9f);
    EXPECT_EQ(living(), 0);
    w.seconds(2.3f);
    ASSERT_EQ(living(), 2) << "one at a time, a second apart";
    EXPECT_EQ(w.count("Soldier"), 2);
    auto enemies = w.scene().findComponents<game::EnemyHealth>();
    EXPECT_LT(enemies[0]->transform().position().x, -1.5f) << "the first came in at the first point";
    EXPECT_GT(enemies[1]->transform().position().x, 1.5f) << "the second at the next";
    enemies[0]->TakeDamage(100, {});
    enemies[0]->isdead = true;
    w.seconds(0.5f);
    EXPECT_EQ(living(), 1);
    w.seconds(0.7f);
    EXPECT_EQ(living(), 2) << "replaced";
    EXPECT_EQ(w.find<game::EnemyWaves>().spawned, 3);
}

TEST(GunRackTest, OnlyTheGunInHandIsActive) {
    GameWorld w([](eng::Scene& s) {
        auto& rack = s.createObject("Rack").addComponent<game::GunRack>();
        for (const char* name : {"First", "Second", "Third"}) rack.guns.emplace_back(&s.createObject(name));
    });
    w.frames(1);
    auto active = [&](const char* name) { return w.scene().findPath(name)->activeSelf(); };
    EXPECT_TRUE(active("First"));
    EXPECT_FALSE(active("Second"));
    w.engine.input().keyChanged(eng::Key::Alpha3, true);
    w.frames(1);
    EXPECT_TRUE(active("Third"));
    EXPECT_FALSE(active("First"));
    w.find<game::GunRack>().next();
    EXPECT_TRUE(active("First")) << "round to the first";
}
