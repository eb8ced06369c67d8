/*
 * Compares the guns that share firing code but differ in trigger, damage and effects. Shot builds
 * one gun aimed straight at a box that carries health, a voice and a metal surface, and holdFor
 * works either trigger for a set time. The tests then read the results from the box's velocity and
 * health and from the world's counts of marks and sounds by name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

#include "engine/anim/Animation.h"
#include "engine/physics/PhysicMaterial.h"
#include "game/shooter/SnaiperRifle1testtouch.h"
#include "game/shooter/SnaiperRiflerobot.h"
#include "game/shooter/SnaiperRifletest.h"
#include "game/shooter/ak47script.h"
#include "game/shooter/scorpionscript.h"
#include "game/shooter/umpscript.h"
#include "tests/game/GameWorld.h"
#include "tests/game/shooter/ShooterPieces.h"

namespace {

// The name is what the world's plays count looks for, so each clip in a test needs a name of its
// own. The samples are silent.
eng::AudioClipPtr clip(const char* name) {
    auto c = std::make_shared<eng::AudioClip>();
    c->name = name;
    c->samples.assign(441, 0.f);
    return c;
}

// The camera, a gun of type T with a full magazine, and `at` metres ahead a floating box
// on a metal surface that carries an enemy's health and a voice.
template <class T>
struct Shot {
    // Camera and box share the height of 1 m and the gun has no spread, so a shot along +z meets
    // the box at whatever distance is asked for.
    explicit Shot(float at = 6)
        : world([this, at](eng::Scene& s) {
              auto& cam = pieces::camera(s, {0, 1, 0});
              area = &pieces::fireArea(s);
              gun = &pieces::gun<T>(s, cam);
              // The assignment is compiled just for guns derived from RifleGun; for the others it
              // is discarded, so they need no areabutton member.
              if constexpr (std::is_base_of_v<game::RifleGun, T>) gun->areabutton = area;
              gun->Shoot = clip("shot");
              gun->metalHit = &s.templates().createObject("Mark");
              target = &pieces::box(s, {0, 1, at}, "Enemy", 5, "Target", {1, 1, 1});
              auto metal = std::make_shared<eng::PhysicMaterial>();
              metal->staticFriction = 0.2f;
              target->getComponent<eng::Collider>()->material = metal;
              health = &target->addComponent<game::EnemyHealth>();
              voice = &target->addComponent<eng::AudioSource>();
              voice->playOnAwake = false;
              voice->clip = clip("voice");
          }) {
        world.frames(1);
    }
    // Holds the trigger named (a button, or the fire area) for a second.
    void holdFor(const char* button, float s = 1) {
        // A null name selects the fire area, whose flag is set directly without a pointer press.
        // Whichever trigger was used, two more frames run after letting go.
        if (button)
            world.engine.input().setButton(button, true);
        else
            area->canFire = true;
        world.seconds(s);
        if (button) world.engine.input().setButton(button, false);
        area->canFire = false;
        world.frames(2);
    }
    // Shots travel along +z, so a hit shows as speed in that direction. The threshold keeps tiny
    // movements from counting as a push.
    bool pushed() const { return target->getComponent<eng::Rigidbody>()->velocity().z > 0.5f; }

    // These pointers come before world so that their null initialisers run first and cannot wipe
    // what the build lambda stores.
    game::butoonfire* area = nullptr;
    T* gun = nullptr;
    eng::GameObject* target = nullptr;
    game::EnemyHealth* health = nullptr;
    eng::AudioSource* voice = nullptr;
    GameWorld world;
};

}  // namespace

TEST(GunFamilyTest, TheMachineGunsFireOnFire1AndPushWithoutEverHurting) {
    struct Row {
        const char* name;
        bool marks;  // a mark on metal
        bool voice;  // the struck object's sound plays
    };
    auto check = [](auto& t, const Row& row) {
        // The fire area has to be tried first: once Fire1 has moved the box, pushed could no
        // longer show that the area did nothing.
        t.holdFor(nullptr, 0.6f);
        EXPECT_FALSE(t.pushed()) << row.name << ": the fire area is not its trigger";
        t.holdFor("Fire1", 0.6f);
        EXPECT_TRUE(t.pushed()) << row.name;
        EXPECT_EQ(t.health->currentHealth, 50) << row.name << " never hurts an enemy";
        EXPECT_EQ(t.world.count("Mark") > 0, row.marks) << row.name;
        EXPECT_EQ(t.world.plays("voice") > 0, row.voice) << row.name;
        EXPECT_GT(t.world.plays("shot"), 0) << row.name;
    };
    {
        Shot<game::umpscript> t;
        check(t, {"ump", true, false});
    }
    {
        Shot<game::scorpionscript> t;
        check(t, {"scorpion", true, true});
    }
    {
        Shot<game::ak47script> t;
        check(t, {"ak", false, false});
    }
}

TEST(GunFamilyTest, TheMachinePistolsShowTheirMagazineAndReserveRunTogether) {
    Shot<game::scorpionscript> t;
    auto& text = t.world.scene().createObject("Bullets").addComponent<eng::Text>();
    t.gun->bulletGUI = &text;
    t.gun->curAmmo = 33;
    t.world.frames(1);
    // The reserve is not set here, so the second 33 is the gun's own starting value. After one
    // shot the magazine half alone drops, to 32.
    EXPECT_EQ(text.text, "33/33");
    t.world.engine.input().setButton("Fire1", true);
    t.world.frames(10);  // 0.1 s must pass before the first shot
    t.world.engine.input().setButton("Fire1", false);
    t.world.frames(1);
    EXPECT_EQ(text.text, "32/33");
}

TEST(GunFamilyTest, EveryGunButTheSniperRifleReachesFarBeyondEightyMetres) {
    Shot<game::ak47script> t(300);
    t.holdFor("Fire1");
    EXPECT_TRUE(t.pushed());
}

TEST(GunFamilyTest, TheTestRiflesHurtWhatTheyHitWithoutCountingOrCheckingForDeath) {
    {
        Shot<game::SnaiperRifle1testtouch> t;
        // Set before the first shot, so the loss from 50 to 40 shows that this rifle does not look
        // at the flag.
        t.health->isdead = true;  // a corpse is hurt all the same
        t.holdFor(nullptr, 0.6f);
        EXPECT_EQ(t.health->currentHealth, 40);
        EXPECT_TRUE(t.pushed());
        EXPECT_EQ(t.world.count("Mark"), 1);
    }
    {
        Shot<game::SnaiperRiflerobot> t;
        EXPECT_EQ(t.gun->maxAmmo, 999);
        t.gun->robotsound = clip("robot beep");
        t.holdFor(nullptr, 0.5f);
        EXPECT_EQ(t.world.plays("robot beep"), 2) << "a shot every 0.2 s, each one heard on the machine";
        // Two shots in half a second at 10 each: 50 - 20 = 30.
        EXPECT_EQ(t.health->currentHealth, 30);
    }
    {
        Shot<game::SnaiperRifletest> t;
        auto& clips = t.target->addComponent<eng::Animation>();
        // Switched off beforehand so that finding it enabled later can be put down to the hit.
        clips.setEnabled(false);
        t.holdFor(nullptr, 0.6f);
        EXPECT_EQ(t.health->currentHealth, 50) << "its fire area does nothing";
        // Fire2 is this rifle's trigger, and 0.3 s is enough for one shot of 10.
        t.holdFor("Fire2", 0.3f);
        EXPECT_EQ(t.health->currentHealth, 40);
        EXPECT_TRUE(clips.enabled()) << "the hit wakes the struck object's clips";
    }
}
