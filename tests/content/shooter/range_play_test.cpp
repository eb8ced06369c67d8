#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/shooter/ShooterScenes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/shooter/AmmoCrate.h"
#include "game/shooter/EnemyHealth.h"
#include "game/shooter/HitscanGun.h"
#include "game/shooter/SnaiperRifle.h"
#include "game/shooter/ak47script.h"
#include "game/shooter/scorepoints.h"
#include "game/shooter/scorpionscript.h"
#include "game/shooter/umpscript.h"
#include "tests/content/shooter/RangeHelpers.h"
#include "tests/game/GameWorld.h"

// The ranges played as a player plays them: the real scenes, their guns and soldiers,
// the mouse and keys.

using eng::Vec3;
using range::aimAt;
using range::builderOf;
using range::headOf;
using range::pressKey;

namespace {

// The living soldiers of the range.
std::vector<game::EnemyHealth*> living(GameWorld& w) {
    std::vector<game::EnemyHealth*> out;
    for (game::EnemyHealth* h : w.scene().findComponents<game::EnemyHealth>())
        if (!h->isdead) out.push_back(h);
    return out;
}

// The first living soldier's chest, a head's length below its head.
Vec3 chestOf(GameWorld& w) { return range::headOf(w)->worldCenterOfMass() - Vec3{0, 0.45f, 0}; }

// One left click at the crosshair.
void click(GameWorld& w) {
    w.tap(w.centre());
    w.frames(1);
}

}  // namespace

TEST(RangePlayTest, TheReserveRunsDownAtTheFiringSpotAndTheAmmoBoxFillsItForAPlayerWhoGoesThere) {
    // The box stood within the top-up reach of the spot the player starts and shoots from,
    // so the reserve never went down and the ammunition count meant nothing.
    GameWorld w(builderOf(content::shooter::kRangeSoldier));
    w.frames(2);
    auto& gun = w.find<game::SnaiperRifle>();
    eng::Text& counter = *w.named("Ammo")->getComponent<eng::Text>();
    ASSERT_EQ(counter.text, "12/48");
    gun.curAmmo = 0;  // the magazine fired off
    pressKey(w, eng::Key::R);
    w.seconds(gun.reloadTime + 1);
    EXPECT_EQ(counter.text, "12/36") << "reloaded from the reserve where he stands";

    eng::GameObject& player = *w.scene().findWithTag("Player");
    const Vec3 box = w.named("Ammo box")->transform().position();
    const Vec3 at = player.transform().position();
    // Up to the counter beside the box, at the end of his booth.
    player.transform().setPosition({box.x + 0.2f, at.y, box.z - 0.6f});
    w.seconds(0.5f);
    EXPECT_EQ(counter.text, "12/48") << "topped up at the box";
}

TEST(RangePlayTest, HeldFireEmptiesTheRiflesMagazineAtItsRateAndReloadDrawsOnTheReserve) {
    GameWorld w(builderOf(content::shooter::kRangeSoldier));
    w.frames(2);
    // Away from the box's top-ups, so the reserve shows what the reload took.
    w.find<game::AmmoCrate>().setEnabled(false);
    auto& gun = w.find<game::SnaiperRifle>();
    eng::Text& counter = *w.named("Ammo")->getComponent<eng::Text>();
    aimAt(w, w.scene().findWithTag("MainCamera")->transform().position() + Vec3{0, 4, 1});  // the ceiling
    ASSERT_EQ(counter.text, "12/48");

    w.engine.input().pointerPressed(eng::Input::kMouse, w.centre());
    std::vector<int> shots;
    int last = gun.curAmmo;
    for (int frame = 0; frame < 60 * 9; ++frame) {
        w.frames(1);
        if (gun.curAmmo < last) shots.push_back(frame);
        last = gun.curAmmo;
    }
    w.engine.input().pointerReleased(eng::Input::kMouse);
    ASSERT_EQ(shots.size(), 12u) << "the magazine, then nothing more while held";
    for (size_t i = 1; i < shots.size(); ++i) {
        EXPECT_GE(shots[i] - shots[i - 1], 30) << "no faster than one shot in half a second";
        EXPECT_LE(shots[i] - shots[i - 1], 32) << "and no slower";
    }
    EXPECT_EQ(counter.text, "0/48");

    pressKey(w, eng::Key::R);
    w.seconds(gun.reloadTime + 0.1f);
    EXPECT_EQ(counter.text, "12/36") << "twelve from the reserve";
    click(w);
    w.frames(2);
    EXPECT_EQ(gun.curAmmo, 11) << "and it fires again";
}

TEST(RangePlayTest, TwoRifleBodyShotsKillASoldierWhoFallsAsARagdollAndIsReplaced) {
    GameWorld w(builderOf(content::shooter::kRangeSoldier));
    w.seconds(16);  // the soldiers come up to fighting range and stand
    ASSERT_TRUE(headOf(w));
    game::EnemyHealth& soldier = *headOf(w)->getComponentInParent<game::EnemyHealth>();
    aimAt(w, chestOf(w));
    click(w);
    EXPECT_EQ(soldier.currentHealth, 25) << "the rifle's damage";
    EXPECT_FALSE(soldier.isdead);
    w.seconds(0.6f);  // the rifle's rate
    click(w);
    EXPECT_EQ(soldier.currentHealth, 0);
    ASSERT_TRUE(soldier.isdead);
    auto& score = w.find<game::scorepoints>();
    EXPECT_EQ(score.scoretotal, 1);
    EXPECT_EQ(score.headshotstotal, 0) << "two body shots";
    EXPECT_EQ(w.named("Kills")->getComponent<eng::Text>()->text, "KILLS 1");

    eng::Rigidbody* head =
        soldier.gameObject().transform().find("Pelvis/Spine/Chest/Head")->getComponent<eng::Rigidbody>();
    for (const auto& bone : soldier.enemy_rigidibodies) EXPECT_FALSE(bone->isKinematic) << "a ragdoll";
    w.seconds(1.5f);
    EXPECT_LT(head->position().y, 0.7f) << "he fell";
    w.seconds(game::EnemyHealth::kRemoveAfter);
    EXPECT_EQ(living(w).size(), 2u) << "a new man in his place";
    for (game::EnemyHealth* h : w.scene().findComponents<game::EnemyHealth>())
        EXPECT_FALSE(h->isdead) << "the fallen one was removed";
}

// The scorpion, the UMP and the AK (taken with 2 in the UMP's range) fire on Fire1 (left
// mouse button or Left Ctrl), push what they hit and never hurt a soldier.
TEST(RangePlayTest, TheMachineGunsOfTheirRangesPushWhatTheyHitAndNeverHurtASoldier) {
    struct Row {
        const char* scene;
        bool takeSecondGun;
    };
    for (const Row& row : {Row{content::shooter::kRangeScorpion, false}, Row{content::shooter::kRangeUmp, false},
                           Row{content::shooter::kRangeUmp, true}}) {
        SCOPED_TRACE(std::string(row.scene) + (row.takeSecondGun ? " AK" : ""));
        GameWorld w(builderOf(row.scene));
        w.frames(2);
        if (row.takeSecondGun) pressKey(w, eng::Key::Alpha2);
        game::HitscanGun* gun = nullptr;
        for (game::HitscanGun* g : w.scene().findComponents<game::HitscanGun>())
            if (g->gameObject().activeInHierarchy()) gun = g;
        ASSERT_TRUE(gun);
        EXPECT_EQ(dynamic_cast<game::ak47script*>(gun) != nullptr, row.takeSecondGun);

        // A crate by the left wall.
        eng::Rigidbody* crate = nullptr;
        for (eng::Rigidbody* rb : w.scene().findComponents<eng::Rigidbody>())
            if (rb->gameObject().path().find("Crate/Intact") != std::string::npos && rb->position().x < 0 &&
                (!crate || rb->position().z < crate->position().z))
                crate = rb;
        ASSERT_TRUE(crate);
        const Vec3 crateAt = crate->position();
        aimAt(w, crateAt);
        const int before = gun->curAmmo;
        w.engine.input().keyChanged(eng::Key::LeftControl, true);
        w.seconds(0.5f);
        w.engine.input().keyChanged(eng::Key::LeftControl, false);
        w.frames(2);
        EXPECT_LT(gun->curAmmo, before - 2) << "several shots";
        EXPECT_TRUE(!crate->gameObject().activeInHierarchy() || eng::distance(crate->position(), crateAt) > 0.05f)
            << "the crate was pushed or broken";

        w.seconds(16);
        ASSERT_TRUE(headOf(w));
        game::EnemyHealth& soldier = *headOf(w)->getComponentInParent<game::EnemyHealth>();
        for (const Vec3 at : {chestOf(w), headOf(w)->worldCenterOfMass()}) {
            aimAt(w, at);
            w.engine.input().keyChanged(eng::Key::LeftControl, true);
            w.seconds(0.5f);
            w.engine.input().keyChanged(eng::Key::LeftControl, false);
            w.frames(2);
        }
        EXPECT_EQ(soldier.currentHealth, soldier.startingHealth);
        EXPECT_FALSE(soldier.isdead);
        EXPECT_EQ(w.find<game::scorepoints>().scoretotal, 0);
    }
}

// A click at a soldier sends each range's homing projectile after him (the scorpion's
// missile to the point clicked): it reaches him and its blast kills him.
TEST(RangePlayTest, EveryRangesHomingProjectileReachesTheSoldierClicked) {
    for (const char* scene :
         {content::shooter::kRangeThreeSoldiers, content::shooter::kRangeScorpion, content::shooter::kRangeUmp}) {
        SCOPED_TRACE(scene);
        GameWorld w(builderOf(scene));
        w.seconds(16);
        ASSERT_TRUE(headOf(w));
        game::EnemyHealth& soldier = *headOf(w)->getComponentInParent<game::EnemyHealth>();
        aimAt(w, chestOf(w));
        click(w);
        EXPECT_EQ(w.scene().findAllWithTag("Missile").size(), 1u) << "one projectile on its way";
        w.seconds(3);
        EXPECT_TRUE(soldier.isdead) << "its blast reached him";
        EXPECT_TRUE(w.scene().findAllWithTag("Missile").empty()) << "and it ended there";
    }
}
