/*
 * Follows a rifle shot from the fire area to its effects: ammunition, damage, score, stored
 * totals, pushes, lamps and marks. Range sets up a soldier in front of the camera for the tests of
 * firing, reloading and killing; its helpers aim, hold the area until one round has gone, and let
 * go. The remaining tests build a bare scene with the area already firing and look at what the
 * shot did to a single target.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Light.h"
#include "engine/services/Preferences.h"
#include "tests/game/GameWorld.h"
#include "tests/game/shooter/ShooterPieces.h"

namespace {

// A shooting range: the player's camera at head height looking down +z, the fire area,
// the score and the rifle; a walking soldier 6 m ahead, standing still.
struct Range {
    explicit Range(int health = 50, int startingKills = 0)
        : world(
              [this, health](eng::Scene& s) {
                  pieces::floor(s);
                  camera = &pieces::camera(s, {0, 1.6f, 0});
                  // The area and the score have to exist before the rifle, which is given both.
                  area = &pieces::fireArea(s);
                  score = &pieces::score(s);
                  gun = &pieces::rifle(s, *camera, *area, score);
                  soldier = pieces::enemy(s, {0, 0, 6}, health);
                  soldier.root->transform().setRotation(eng::Quat::euler(0, 180, 0));
                  // Without this the soldier would leave its place 6 m ahead; the turn above makes
                  // it face the camera.
                  soldier.chase->setEnabled(false);
              },
              -1, {},
              [startingKills](GameWorld& w) {
                  // The kills have to be in the store by the time the score reads it. For zero
                  // nothing is written, which leaves the key absent.
                  if (startingKills) w.prefs().setInt("score", startingKills);
              }) {
        world.frames(2);
    }

    // Aims at the middle of a limb's body.
    void aimAt(const eng::GameObject& o) {
        // The object must carry a Rigidbody of its own, as the head and chest do; the result is
        // used without a check.
        camera->transform().lookAt(o.getComponent<eng::Rigidbody>()->worldCenterOfMass());
    }
    // The fire area covers the whole screen, so a press at the centre lands on it.
    void hold() { world.engine.input().pointerPressed(0, world.centre()); }
    void release() { world.engine.input().pointerReleased(0); }
    // Holds the fire area until one shot has left, then lets go.
    void shoot() {
        // Puts the gun's timer just past its interval, so the shot does not have to wait for the
        // time since the last one.
        gun->_rateofSpeed = gun->RateOfSpeed + 0.01f;
        const int before = gun->curAmmo;
        hold();
        // Waits for the magazine to drop and not for a fixed time, so the area is let go before a
        // second round leaves. With an empty magazine the wait would run to its limit.
        world.until([&] { return gun->curAmmo < before; }, 10);
        release();
        world.frames(1);
    }

    eng::GameObject* camera = nullptr;
    game::butoonfire* area = nullptr;
    game::scorepoints* score = nullptr;
    game::SnaiperRifle* gun = nullptr;
    // Stands before world, as do the pointers above, so that its own initialisation comes first
    // and the values stored by the build lambda last.
    pieces::Enemy soldier;
    GameWorld world;
};

}  // namespace

TEST(SniperRifleTest, HoldingFireShootsAtTheGunsRateUntilTheMagazineIsEmpty) {
    Range r;
    // The soldier stands along +z, and this turn points the rifle along +x.
    r.camera->transform().setRotation(eng::Quat::euler(0, 90, 0));  // along the floor, nothing to hurt
    // Starting the timer at zero makes the first shot wait its full interval too.
    r.gun->_rateofSpeed = 0;
    r.hold();
    // Frames of 1/16 s add up to 0.5 s exactly: the shot waits for the frame that passes it.
    constexpr float kFrame = 1 / 16.f;
    std::vector<int> shotFrames;
    int last = r.gun->curAmmo;
    // 128 frames are 8 s. Twelve shots nine frames apart take 108 of them, and the rest would show
    // a shot from an empty magazine.
    for (int i = 0; i < 16 * 8; ++i) {
        r.world.engine.frame(kFrame);
        if (r.gun->curAmmo < last) shotFrames.push_back(i);
        last = r.gun->curAmmo;
    }
    ASSERT_EQ(shotFrames.size(), 12u) << "one magazine, then nothing";
    EXPECT_EQ(r.gun->curAmmo, 0);
    // Eight frames give exactly 0.5 s, which is not enough; the ninth brings the timer to 0.5625 s
    // and the shot leaves.
    for (size_t i = 1; i < shotFrames.size(); ++i)
        EXPECT_EQ(shotFrames[i] - shotFrames[i - 1], 9) << "0.5 s must pass, not just be reached";
}

TEST(SniperRifleTest, TheReloadKeyRefillsTheMagazineFromTheReserveAndTheGunFiresAgain) {
    struct Case {
        int magazine, reserve;
        int afterMagazine, afterReserve;
    };
    // A reload moves just what the magazine lacks. With 5 of 12 rounds left it takes 7, so 24
    // becomes 17; with 7 in reserve it takes those and leaves none.
    for (Case k : {Case{0, 24, 12, 12}, Case{5, 24, 12, 17}, Case{0, 7, 7, 0}}) {
        Range r;
        r.camera->transform().setRotation(eng::Quat::euler(0, 90, 0));
        r.gun->curAmmo = k.magazine;
        r.gun->inventoryAmmo = k.reserve;
        r.world.engine.input().keyChanged(eng::Key::R, true);
        // The reload starts in the frame that sees the key go down.
        r.world.frames(1);
        r.world.engine.input().keyChanged(eng::Key::R, false);
        EXPECT_TRUE(r.gun->reloading());
        EXPECT_FALSE(r.gun->aim);
        // No shot while the gun is lowered, however long the fire area is held.
        r.hold();
        r.world.seconds(r.gun->reloadTime - 0.1f);
        EXPECT_EQ(r.gun->curAmmo, k.magazine);
        // Let go before the reload ends. Otherwise the gun could fire as soon as it is raised, and
        // the count below would be short.
        r.release();
        r.world.seconds(0.2f);
        EXPECT_EQ(r.gun->curAmmo, k.afterMagazine);
        EXPECT_EQ(r.gun->inventoryAmmo, k.afterReserve);
        r.shoot();
        EXPECT_EQ(r.gun->curAmmo, k.afterMagazine - 1) << "the gun fires again";
    }
}

TEST(SniperRifleTest, TheReloadKeyDoesNothingWithAFullMagazineOrAnEmptyReserve) {
    // The first pair has no room in the magazine, the second has room but nothing to fill it with.
    for (auto [magazine, reserve] : {std::pair{12, 24}, std::pair{3, 0}}) {
        Range r;
        r.gun->curAmmo = magazine;
        r.gun->inventoryAmmo = reserve;
        r.world.engine.input().keyChanged(eng::Key::R, true);
        r.world.frames(1);
        EXPECT_FALSE(r.gun->reloading()) << magazine << "/" << reserve;
    }
}

TEST(SniperRifleTest, AHeadshotDealsOneHundredAndCountsAKillOnlyWhenTheHitPointsAreGone) {
    struct Case {
        int health;
        int healthAfter;
        bool dead;
    };
    // The middle case sits on the limit: 100 - 100 = 0 is dead, while 150 leaves 50 and a living
    // enemy.
    for (Case k : {Case{50, -50, true}, Case{100, 0, true}, Case{150, 50, false}}) {
        Range r(k.health);
        r.aimAt(*r.soldier.head);
        r.shoot();
        EXPECT_EQ(r.soldier.health->currentHealth, k.healthAfter) << "100 and no body damage on top";
        EXPECT_EQ(r.soldier.health->isdead, k.dead);
        EXPECT_EQ(r.score->headshotstotal, 1);
        // The default of -1 separates a key that was never written from a stored count. Headshots
        // are stored even when the enemy survives.
        EXPECT_EQ(r.world.prefs().getInt("headshots", -1), 1);
        EXPECT_EQ(r.score->scoretotal, k.dead ? 1 : 0);
        EXPECT_EQ(r.world.prefs().getInt("score", 0), k.dead ? 1 : 0);
        // Damage without a gun leaves the tag "options" on a dead enemy's head, as the enemy
        // health tests expect; after a killing headshot it is "Reset". Neither is "head", so later
        // hits do not count as headshots.
        EXPECT_EQ(r.soldier.head->tag(), k.dead ? "Reset" : "head");

        // Another shot at the same head: a dead enemy is neither hurt nor counted again.
        r.world.frames(2);
        r.aimAt(*r.soldier.head);
        r.shoot();
        // In the third case the enemy was alive with 50 left, so this headshot counts as the
        // second and takes it to -50.
        EXPECT_EQ(r.score->headshotstotal, k.dead ? 1 : 2) << k.health;
        EXPECT_EQ(r.soldier.health->currentHealth, k.dead ? k.healthAfter : k.healthAfter - 100);
        // One kill in each case: in the first two it came from the first shot and is not repeated,
        // in the third it comes from this one.
        EXPECT_EQ(r.score->scoretotal, 1);
    }
}

TEST(SniperRifleTest, FiveBodyShotsOfTenKillOnceAndStopTheChase) {
    Range r(50, 7);
    EXPECT_EQ(r.score->scoretotal, 7) << "the kills so far, from the store";
    for (int i = 0; i < 4; ++i) {
        // The aim is taken anew for each shot, because the limb may have moved since the last one.
        r.aimAt(*r.soldier.chest);
        r.shoot();
    }
    // Four shots of 10 take 50 down to 10, and the fifth reaches zero. Seven kills were stored, so
    // the total becomes 8.
    EXPECT_EQ(r.soldier.health->currentHealth, 10);
    EXPECT_FALSE(r.soldier.health->isdead);
    EXPECT_EQ(r.score->scoretotal, 7);
    r.aimAt(*r.soldier.chest);
    r.shoot();
    EXPECT_TRUE(r.soldier.health->isdead);
    EXPECT_EQ(r.score->scoretotal, 8);
    EXPECT_EQ(r.world.prefs().getInt("score", 0), 8);
    EXPECT_EQ(r.score->headshotstotal, 0);
    EXPECT_FALSE(r.soldier.root->getComponent<game::navmeshtarget>()) << "the chase is removed with the enemy's life";

    // The ragdoll falls; more shots at it count nothing.
    const float chestHeight = r.soldier.chest->transform().position().y;
    // Long enough to fall, and short of the 3.5 s after which the body is removed, so there is
    // still something to shoot at.
    r.world.seconds(1.5f);
    EXPECT_LT(r.soldier.chest->transform().position().y, chestHeight - 0.4f) << "it falls as a ragdoll";
    r.aimAt(*r.soldier.chest);
    r.shoot();
    EXPECT_EQ(r.score->scoretotal, 8);
}

TEST(SniperRifleTest, AHeadWithoutABodyOfItsOwnIsStillAHeadshotWithoutAPush) {
    GameWorld w([](eng::Scene& s) {
        pieces::floor(s);
        auto& cam = pieces::camera(s, {0, 1, 0});
        auto& area = pieces::fireArea(s);
        // Set during the build, so the rifle fires by itself once frames run, with no pointer
        // needed.
        area.canFire = true;
        auto& score = pieces::score(s);
        pieces::rifle(s, cam, area, &score);
        // A statue's head: a static collider under an object with the health.
        eng::GameObject& statue = s.createObject("Statue");
        // The health is on the parent while the collider is on the head, so the hit has to find it
        // further up.
        statue.addComponent<game::EnemyHealth>();
        eng::GameObject& head = s.createObject("Head", &statue);
        head.setTag("head");
        head.transform().setPosition({0, 1, 4});
        head.addComponent<eng::SphereCollider>().radius = 0.2f;
    });
    w.frames(40);
    // The default 50 hit points less the 100 of a headshot.
    EXPECT_EQ(w.find<game::EnemyHealth>().currentHealth, -50);
    EXPECT_EQ(w.find<game::scorepoints>().headshotstotal, 1);
}

TEST(SniperRifleTest, AShotAtALampPutsItOutWithItsSound) {
    GameWorld w([](eng::Scene& s) {
        auto& cam = pieces::camera(s, {0, 1, 0});
        auto& area = pieces::fireArea(s);
        area.canFire = true;
        pieces::rifle(s, cam, area);
        eng::GameObject& lamp = pieces::box(s, {0, 1, 4}, "light", 1, "Lamp");
        auto& sound = lamp.addComponent<eng::AudioSource>();
        // Starts switched off, so finding it enabled shows that the hit turned it on.
        sound.setEnabled(false);
        eng::GameObject& bulb = s.createObject("Bulb", &lamp);
        // The light sits on a child of the struck object, so the hit has to act below the lamp
        // itself.
        bulb.addComponent<eng::Light>();
    });
    w.frames(40);
    eng::GameObject* lamp = w.named("Lamp");
    EXPECT_TRUE(lamp->getComponent<eng::AudioSource>()->enabled());
    EXPECT_FALSE(w.named("Bulb")->getComponent<eng::Light>()->enabled());
    EXPECT_GT(lamp->getComponent<eng::Rigidbody>()->velocity().z, 1) << "it is pushed like any body";
}

TEST(SniperRifleTest, OnlyMetalByItsFrictionKeepsAMarkAndTheRifleReachesEightyMetres) {
    struct Case {
        float friction;
        float distance;
        int marks;
    };
    // Each limit is tried from both sides: a friction of 0.2 counts as metal and 0.21 does not,
    // and a wall at 79 m is marked while one at 81 m is not.
    for (Case k : {Case{0.2f, 10, 1}, Case{0.21f, 10, 0}, Case{0.2f, 79, 1}, Case{0.2f, 81, 0}}) {
        GameWorld w([&k](eng::Scene& s) {
            auto& cam = pieces::camera(s, {0, 1, 0});
            auto& area = pieces::fireArea(s);
            area.canFire = true;
            auto& gun = pieces::rifle(s, cam, area);
            // The original mark stays among the templates, so the count below sees just the copies
            // left by shots.
            gun.metalHit = &s.templates().createObject("Mark");
            eng::GameObject& wall = pieces::wall(s, {0, 1, k.distance}, "Untagged");
            auto metal = std::make_shared<eng::PhysicMaterial>();
            metal->staticFriction = k.friction;
            wall.getComponent<eng::Collider>()->material = metal;
        });
        // Time for one shot but not for two, as a second would leave another mark and break the
        // count of 1.
        w.frames(40);
        EXPECT_EQ(w.count("Mark"), k.marks) << k.friction << " at " << k.distance << " m";
        if (eng::GameObject* mark = w.named("Mark")) {
            EXPECT_EQ(mark->transform().parent(), w.named("Wall")) << "the mark stays on the wall";
        }
    }
}
