#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/levels/Losecollision.h"
#include "game/levels/UI_trigger.h"
#include "game/levels/fundodopoco.h"
#include "game/levels/losegame.h"
#include "game/levels/restart_button.h"
#include "game/levels/restartbutton.h"
#include "game/levels/win_collision.h"
#include "game/ragdolls/somadasmagnitudes.h"
#include "tests/game/levels/LevelWorld.h"

namespace {

eng::GameObject& block(eng::Scene& s, const char* name, eng::Vec3 at, eng::Vec3 size, const char* tag = "Untagged",
                       eng::GameObject* parent = nullptr) {
    eng::GameObject& o = s.createObject(name, parent);
    o.setTag(tag);
    o.transform().setPosition(at);
    o.addComponent<eng::BoxCollider>().size = size;
    return o;
}

eng::GameObject& falling(eng::Scene& s, const char* name, eng::Vec3 at, const char* tag,
                         eng::GameObject* parent = nullptr) {
    eng::GameObject& o = block(s, name, at, {0.3f, 0.3f, 0.3f}, tag, parent);
    o.addComponent<eng::Rigidbody>();
    return o;
}

// Builds `scene` into index 9 only, the scenes around it empty.
LevelWorld::Builder at9(const std::function<void(eng::Scene&)>& scene) {
    return [scene](eng::Scene& s, int i) {
        if (i == 9) scene(s);
    };
}

}  // namespace

// Two limbs of one ragdoll fall into the pit one after the other: each is worth 1000,
// and the whole chain up to the ragdoll's root goes 2 s later. The swallowed parts wear a
// tag nothing reacts to: the trap below the pit, which reloads the level on touching the
// player, stays quiet.
TEST(PitTest, EachFallingLimbScoresOnceAndTheChainGoesWithoutPosingAsThePlayer) {
    LevelWorld w(at9([](eng::Scene& s) {
                     eng::GameObject& back = s.createObject("Back");
                     back.setTag("Back");
                     auto& keeper = back.addComponent<game::somadasmagnitudes>();
                     keeper.setEnabled(false);
                     eng::GameObject& pit = block(s, "Pit", {0, 0.5f, 0}, {6, 1, 6});
                     pit.getComponent<eng::BoxCollider>()->isTrigger = true;
                     auto& swallow = pit.addComponent<game::fundodopoco>();
                     swallow.somadasmagnitudesvarr = &keeper;
                     swallow.pocotext = &s.createObject("PitCaption");
                     swallow.pocotext->setActive(false);
                     block(s, "Trap", {0, -0.5f, 0}, {20, 1, 20}).addComponent<game::losegame>();
                     eng::GameObject& root = s.createObject("Ragdoll");
                     falling(s, "Pelvis", {0, 2, 0}, "Enemy", &root);
                     falling(s, "Arm", {1, 4, 0}, "Enemy", &root);
                 }),
                 9);
    auto& keeper = w.find<game::somadasmagnitudes>();
    ASSERT_TRUE([&] {
        for (int i = 0; i < 120 && keeper.somamagnitude < 1000; ++i) w.frames(1);
        return keeper.somamagnitude == 1000;
    }());
    EXPECT_EQ(w.scene().find("Pelvis")->tag(), "swallowed");
    EXPECT_EQ(w.scene().find("Ragdoll")->tag(), "swallowed");
    EXPECT_EQ(w.scene().find("Arm")->tag(), "Enemy");
    EXPECT_TRUE(w.scene().findPath("PitCaption")->activeSelf());
    w.seconds(1.5f);
    EXPECT_EQ(keeper.somamagnitude, 2000) << "the sibling limb is worth its own 1000";
    w.seconds(2.0f);
    EXPECT_EQ(w.scene().find("Ragdoll"), nullptr);
    EXPECT_EQ(keeper.somamagnitude, 2000) << "no part of a chain scores twice";
    EXPECT_FALSE(w.scene().findPath("PitCaption")->activeSelf());
    EXPECT_EQ(w.loads, 0) << "nothing swallowed set the trap off";
}

// A win object: anything touching it (a limb that brushes it twice too) loads the next
// build index 1.5 s after the first touch.
TEST(WinLoseTest, WinObjectLoadsTheNextIndexAfterItsWait) {
    LevelWorld w(at9([](eng::Scene& s) {
                     block(s, "Goal", {0, 0, 0}, {4, 1, 4}).addComponent<game::win_collision>();
                     falling(s, "Box", {0, 1, 0}, "Untagged").addComponent<eng::SphereCollider>();
                     falling(s, "Late box", {1, 3, 1}, "Untagged");
                 }),
                 9);
    w.prefs().setInt("advancelevel", 0);  // an earlier step back
    w.seconds(0.3f);
    EXPECT_EQ(w.index(), 9);
    w.seconds(1.5f);
    EXPECT_EQ(w.index(), 10);
    EXPECT_EQ(w.loads, 1);
    EXPECT_EQ(w.prefs().getInt("advancelevel", -1), 1) << "a win is a step forward";
}

// The lose objects reload the level 1.2 s after a body with their tag touches them, and
// ignore every other body.
TEST(WinLoseTest, LoseObjectsReloadOnlyForTheirTag) {
    struct Case {
        bool playerTrap;  // losegame, else Losecollision
        const char* tag;
        bool reloads;
    };
    for (Case c : {Case{false, "losegame", true}, Case{false, "Player", false}, Case{true, "Player", true},
                   Case{true, "Enemy", false}}) {
        LevelWorld w(at9([c](eng::Scene& s) {
                         eng::GameObject& floor = block(s, "Trap", {0, 0, 0}, {4, 1, 4});
                         if (c.playerTrap)
                             floor.addComponent<game::losegame>();
                         else
                             floor.addComponent<game::Losecollision>();
                         falling(s, "Body", {0, 1, 0}, c.tag);
                     }),
                     9);
        w.seconds(1.5f);
        EXPECT_EQ(w.loads, c.reloads ? 1 : 0) << c.tag;
        EXPECT_EQ(w.index(), 9);
    }
}

// The head trigger sounds once, softly, for a stone and goes away 2 s of real time later,
// also while the game is paused.
TEST(WinLoseTest, HeadTriggerSoundsForAmmoAndThenGoes) {
    LevelWorld w(at9([](eng::Scene& s) {
                     eng::GameObject& face = block(s, "Face", {0, 0, 0}, {2, 2, 2});
                     face.getComponent<eng::BoxCollider>()->isTrigger = true;
                     auto& sound = face.addComponent<eng::AudioSource>();
                     sound.setEnabled(false);
                     face.addComponent<game::UI_trigger>().head_face_audio = &sound;
                     falling(s, "Leaf", {3, 3, 0}, "Untagged");
                     falling(s, "Stone", {0, 2, 0}, "Ammo");
                 }),
                 9);
    auto* sound = w.scene().find("Face")->getComponent<eng::AudioSource>();
    for (int i = 0; i < 60 && !sound->enabled(); ++i) w.frames(1);
    ASSERT_TRUE(sound->enabled());
    EXPECT_FLOAT_EQ(sound->volume, 0.2f);
    w.engine.time().setTimeScale(0);
    w.seconds(1.9f);
    EXPECT_TRUE(w.scene().findPath("Face")->activeSelf());
    w.seconds(0.15f);
    EXPECT_FALSE(w.scene().findPath("Face")->activeSelf());
}

// The full clear takes every ragdoll, robot, stone and prop and puts the first template
// back at its place; the small one only takes the ragdolls.
TEST(WinLoseTest, ClearingButtonsTakeTheirTagsAndTheFullOneRespawns) {
    LevelWorld w(at9([](eng::Scene& s) {
                     for (const char* tag : {"Enemy", "Robot", "Ammo", "fullobject", "Player"})
                         s.createObject(std::string("thing ") + tag).setTag(tag);
                     eng::GameObject& buttons = s.createObject("Buttons");
                     auto& full = buttons.addComponent<game::restart_button>();
                     full.objects_full.emplace_back(&s.templates().createObject("Fresh man"));
                     full.InstantiatePosition = &s.createObject("Spot");
                     full.InstantiatePosition->transform().setPosition({2, 0, 5});
                     buttons.addComponent<game::restartbutton>();
                 }),
                 9);
    w.frames(1);
    w.find<game::restartbutton>().clearbutton2();
    w.frames(1);
    EXPECT_EQ(w.scene().find("thing Enemy"), nullptr);
    EXPECT_NE(w.scene().find("thing Robot"), nullptr);
    w.find<game::restart_button>().restart();
    w.frames(1);
    for (const char* gone : {"thing Robot", "thing Ammo", "thing fullobject"}) EXPECT_EQ(w.scene().find(gone), nullptr);
    EXPECT_NE(w.scene().find("thing Player"), nullptr);
    ASSERT_NE(w.scene().find("Fresh man"), nullptr);
    EXPECT_NEAR(w.scene().find("Fresh man")->transform().position().z, 5, 1e-5f);
}
