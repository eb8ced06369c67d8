/*
 * Tests the pieces that surround the guns: blasts, enemy waves, the gun rack and the ammo crate.
 * Each test builds a small scene, moves time or the player, and reads the state of the enemies or
 * guns afterwards. Blasts and wave enemies are copied from objects kept in the scene's templates,
 * so the originals take no part in the fight or in the counts.
 */
#include <gtest/gtest.h>

#include "game/shooter/AmmoCrate.h"
#include "game/shooter/EnemyWaves.h"
#include "game/shooter/ExplosionDamage.h"
#include "game/shooter/GunRack.h"
#include "game/shooter/umpscript.h"
#include "tests/game/GameWorld.h"
#include "tests/game/shooter/ShooterPieces.h"
#include "tests/game/weapons/GorePieces.h"

using eng::Vec3;

TEST(ExplosionDamageTest, TheBlastHurtsEachLivingEnemyInReachOnceAndThrowsTheFallen) {
    pieces::Enemy near, far;
    GameWorld w([&](eng::Scene& s) {
        pieces::floor(s);
        pieces::camera(s, {0, 1.6f, 12});
        // With 150 hit points the first blast leaves 50 and the second -50, so one enemy serves
        // for the living, the dying and the dead case.
        near = pieces::enemy(s, {0, 0, 0}, 150);
        far = pieces::enemy(s, {6, 0, 0}, 150);
        // The chase is switched off so that both enemies stay where they were put and the
        // distances to the blast hold.
        near.chase->setEnabled(false);
        far.chase->setEnabled(false);
        eng::GameObject& blast = s.templates().createObject("Blast");
        blast.addComponent<game::ExplosionDamage>();
    });
    w.frames(2);
    auto boom = [&] {
        // Half a metre to the side of the near enemy and 5.5 m from the far one, measured along
        // the floor.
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
        // Built among the templates, this enemy is a pattern to copy; it is not found when the
        // living are counted in the scene.
        pieces::Enemy tpl = pieces::enemy(s.templates(), {});
        waves.enemy = tpl.root;
        for (float x : {-3.f, 3.f}) {
            eng::GameObject& p = s.createObject("Spawn", &o);
            p.transform().setPosition({x, 0, 0});
            waves.spawnPoints.emplace_back(&p);
        }
    });
    // Counts by isdead and not by object, because a fallen enemy's body stays in the scene for a
    // while.
    auto living = [&] {
        int n = 0;
        for (game::EnemyHealth* h : w.scene().findComponents<game::EnemyHealth>()) n += h->isdead ? 0 : 1;
        return n;
    };
    w.seconds(0.9f);
    EXPECT_EQ(living(), 0);
    // That makes 3.2 s in all: with a delay of 1 s there is time for both enemies, and the limit
    // of two keeps a third from coming.
    w.seconds(2.3f);
    ASSERT_EQ(living(), 2) << "one at a time, a second apart";
    EXPECT_EQ(w.count("Soldier"), 2);
    auto enemies = w.scene().findComponents<game::EnemyHealth>();
    // The spawn points are at -3 and 3. Half that distance is left as room, since the enemies may
    // have started walking.
    EXPECT_LT(enemies[0]->transform().position().x, -1.5f) << "the first came in at the first point";
    EXPECT_GT(enemies[1]->transform().position().x, 1.5f) << "the second at the next";
    enemies[0]->TakeDamage(100, {});
    enemies[0]->isdead = true;
    // Half a second is less than the delay, so the gap is still open; at 1.2 s the replacement
    // must have come.
    w.seconds(0.5f);
    EXPECT_EQ(living(), 1);
    w.seconds(0.7f);
    EXPECT_EQ(living(), 2) << "replaced";
    EXPECT_EQ(w.find<game::EnemyWaves>().spawned, 3);
}

// An enemy whose object is switched off or removed is no longer one of the living: each
// is replaced, while one merely dying-and-lying stays counted until it is.
TEST(EnemyWavesTest, EnemiesSwitchedOffOrRemovedAreReplaced) {
    GameWorld w([](eng::Scene& s) {
        pieces::floor(s);
        pieces::camera(s, {0, 1.6f, 12});
        eng::GameObject& o = s.createObject("Waves");
        auto& waves = o.addComponent<game::EnemyWaves>();
        waves.alive = 2;
        waves.delay = 0.5f;
        waves.enemy = pieces::enemy(s.templates(), {}).root;
        eng::GameObject& p = s.createObject("Spawn", &o);
        // A single spawn point serves all four enemies, so going on to the next point has to come
        // round to the same one.
        waves.spawnPoints.emplace_back(&p);
    });
    auto& waves = w.find<game::EnemyWaves>();
    w.seconds(1.5f);
    ASSERT_EQ(waves.spawned, 2);
    auto enemies = w.scene().findComponents<game::EnemyHealth>();
    ASSERT_EQ(enemies.size(), 2u);
    enemies[0]->gameObject().setActive(false);
    // One second is twice the delay, which would show a second replacement for the same loss.
    w.seconds(1);
    EXPECT_EQ(waves.spawned, 3) << "the one switched off is replaced, once";
    // This pointer from the earlier search is still good, because its enemy has not been removed
    // until now.
    w.scene().destroy(enemies[1]->gameObject());
    w.seconds(1);
    EXPECT_EQ(waves.spawned, 4) << "the one removed is replaced, once";
    w.seconds(2);
    EXPECT_EQ(waves.spawned, 4) << "two living: no more";
}

TEST(GunRackTest, OnlyTheGunInHandIsActive) {
    GameWorld w([](eng::Scene& s) {
        auto& rack = s.createObject("Rack").addComponent<game::GunRack>();
        for (const char* name : {"First", "Second", "Third"}) rack.guns.emplace_back(&s.createObject(name));
    });
    w.frames(1);
    // Reads the object's own switch. The lookup has to find guns that are switched off as well.
    auto active = [&](const char* name) { return w.scene().findPath(name)->activeSelf(); };
    EXPECT_TRUE(active("First"));
    EXPECT_FALSE(active("Second"));
    w.engine.input().keyChanged(eng::Key::Alpha3, true);
    w.frames(1);
    EXPECT_TRUE(active("Third"));
    EXPECT_FALSE(active("First"));
    // The third gun is in hand, so the step wraps round to the first. The switch takes effect
    // inside the call, with no frame in between.
    w.find<game::GunRack>().next();
    EXPECT_TRUE(active("First")) << "round to the first";
}

TEST(AmmoCrateTest, TheBoxTopsUpEveryGunsReserveInReachAndTellsAnEmptyPlayerWhereToGo) {
    game::SnaiperRifle* rifle = nullptr;
    game::umpscript* ump = nullptr;
    eng::GameObject* player = nullptr;
    eng::Text* hint = nullptr;
    GameWorld w([&](eng::Scene& s) {
        eng::GameObject& cam = pieces::camera(s, {0, 1.7f, 0});
        game::butoonfire& area = pieces::fireArea(s);
        rifle = &pieces::rifle(s, cam, area);
        // 48 here and 75 for the other gun are also the reserves expected after a top-up, once the
        // cases have set both to zero.
        rifle->inventoryAmmo = 48;
        ump = &pieces::gun<game::umpscript>(s, cam, 25);
        ump->inventoryAmmo = 75;
        ump->gameObject().setActive(false);  // in the rack, not in hand
        player = &s.createObject("Walker");
        player->setTag("Player");
        eng::GameObject& box = s.createObject("Box");
        box.transform().setPosition({2, 0.6f, 0});
        box.addComponent<eng::AudioSource>().playOnAwake = false;
        auto& crate = box.addComponent<game::AmmoCrate>();
        crate.refill = pieces::clip("refill");
        hint = &s.createObject("Hint").addComponent<eng::Text>();
        crate.hint = hint;
    });
    w.frames(1);
    struct Case {
        const char* what;
        Vec3 player;
        int reserveAfter;  // the rifle's; the UMP's is 75 when topped up, else 0
        bool hintShown;
    };
    // The box stands at (2, 0.6, 0). The first player is 2.4 m away along the floor but about 3.4
    // m in a straight line, which would be out of reach if height counted, since 2.6 m already is.
    const Case cases[] = {
        {"standing at the box (only the floor distance counts)", {2, 3, 2.4f}, 48, false},
        {"just out of reach", {2, 0, 2.6f}, 0, true},
        {"far off", {-10, 0, 0}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player->transform().setPosition(c.player);
        // An empty magazine together with an empty reserve makes the player count as out of
        // ammunition. The gun in the rack keeps its 25 rounds, and they do not hold the hint back.
        rifle->curAmmo = 0;
        rifle->inventoryAmmo = 0;
        ump->inventoryAmmo = 0;
        // The count of sounds runs on through all the cases, so each one compares with its value
        // beforehand.
        const int sounds = w.plays("refill");
        w.frames(2);
        EXPECT_EQ(rifle->inventoryAmmo, c.reserveAfter);
        EXPECT_EQ(ump->inventoryAmmo, c.reserveAfter ? 75 : 0) << "the gun in the rack too";
        EXPECT_EQ(rifle->curAmmo, 0) << "the magazine fills with the reload key";
        EXPECT_EQ(w.plays("refill") - sounds, c.reserveAfter ? 1 : 0) << "one sound per top-up";
        EXPECT_EQ(hint->gameObject().activeSelf(), c.hintShown);
    }
    // The last case left the player far off with no reserve, so this single round is what hides
    // the hint.
    rifle->curAmmo = 1;
    w.frames(1);
    EXPECT_FALSE(hint->gameObject().activeSelf()) << "a round left in the magazine";
}
