/*
 * Checks what collisions, triggers and elapsed time set off: hit sounds, a hurt flash, a lamp
 * going out, green blood and the removal of effects. Some tests throw a ball and let the physics
 * make the contact; others build a Collision by hand and call the handlers directly, which fixes
 * the speed and the number of contact points. Sounds are judged from the world's audio record,
 * filtered by clip name, and drawn pitches go through one shared check.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/mesh/MeshBuilder.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/ragdolls/BIGcratessounds.h"
#include "game/ragdolls/ParticleDespawn.h"
#include "game/ragdolls/collision_minecraft.h"
#include "game/ragdolls/cratessounds.h"
#include "game/ragdolls/destroygosmaverde.h"
#include "game/ragdolls/lamp_crash.h"
#include "game/ragdolls/metalhit.h"
#include "game/ragdolls/porcopigcollider.h"
#include "game/ragdolls/projectileparticlescollision.h"
#include "game/ragdolls/robotkylesound.h"
#include "tests/game/GameWorld.h"
#include "tests/game/ragdolls/RagdollPieces.h"

using namespace eng;

namespace {

// The samples are all zero, so the clip is silent; its name is what the tests look for in the
// audio record.
AudioClipPtr clip(const char* name) {
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    c->samples.assign(4410, 0.f);
    return c;
}

// Returns copies in the order they were played, so a result keeps its contents while the world
// runs on and records more.
std::vector<PlayRecord> playsOf(GameWorld& w, std::string_view name) {
    std::vector<PlayRecord> out;
    for (const auto& r : w.audio().record())
        if (r.clip == name) out.push_back(r);
    return out;
}

// A floating limb (10 kg) with its hit sound and hurt flash, as the ragdoll builder makes them.
game::cratessounds& limb(Scene& s, const MaterialPtr& normal, const MaterialPtr& hurt) {
    GameObject& o = pieces::box(s, {0, 1, 0}, {0.5f, 0.5f, 0.5f}, 10, "Limb");
    o.addComponent<MeshRenderer>(meshes::box({0.5f, 0.5f, 0.5f}), normal);
    auto& src = o.addComponent<AudioSource>();
    src.playOnAwake = false;
    auto& snd = o.addComponent<game::cratessounds>();
    snd.audioSource = &src;
    snd.woodsound = clip("flesh");
    // The flash is not handed to the sound component here; the limb test checks that
    // changematerialscript is set only in the case where a hit sounds.
    auto& flash = o.addComponent<game::changematerial_paid_ragdolls>();
    flash.material1 = normal;
    flash.material2 = hurt;
    return snd;
}

// A stone that reaches the limb's face after `arrival` seconds at `speed`.
void stoneArriving(Scene& s, float speed, float arrival) {
    // The 0.35 m is the limb's half depth of 0.25 plus 0.1 for the stone itself. At speed 9 and
    // arrival 0.75 the stone starts at z = -0.35 - 6.75 = -7.1.
    pieces::ball(s, {0, 1, -0.35f - speed * arrival}, {0, 0, speed});
}

// Hit sounds draw each play's pitch at random: every play within [lo, hi], none at the
// source's own pitch of 1, and several plays not all at one pitch.
void expectRandomPitch(const std::vector<PlayRecord>& plays, float lo, float hi) {
    // An empty list passes, so callers have to check the number of plays themselves.
    for (const PlayRecord& p : plays) {
        EXPECT_GE(p.pitch, lo) << p.clip;
        EXPECT_LE(p.pitch, hi) << p.clip;
        // The pitch 1 lies inside every range the callers pass, so the two bounds alone would not
        // notice a play that kept the source's pitch.
        EXPECT_NE(p.pitch, 1.f) << p.clip << " plays at the source's pitch, not a drawn one";
    }
    // One play cannot show variation, so the spread is only tested from two plays up.
    if (plays.size() > 1) {
        auto [low, high] = std::minmax_element(
            plays.begin(), plays.end(), [](const PlayRecord& a, const PlayRecord& b) { return a.pitch < b.pitch; });
        EXPECT_GT(high->pitch - low->pitch, 1e-3f) << plays[0].clip << ": every play at one pitch";
    }
}

// Only the velocity and the number of points are filled in. The velocity lies along x alone, so
// its length equals `speed` for a positive value.
Collision contactAt(float speed, int points = 1) {
    Collision c;
    c.relativeVelocity = {speed, 0, 0};
    c.contacts.resize(static_cast<size_t>(points));
    return c;
}

}  // namespace

TEST(HitSoundTest, LimbIsSilentForItsFirstMomentThenSoundsAndFlashes) {
    struct Case {
        float speed, arrival;
        bool sounds;
    };
    // The first stone is fast enough but arrives during the silence, the second is fast and late
    // enough, and the third is late enough but too slow. Each silent case therefore differs from
    // the sounding one in a single value.
    for (Case c : {Case{9, 0.45f, false}, Case{9, 0.75f, true}, Case{7, 0.75f, false}}) {
        auto normal = Material::make(Color::white()), hurt = Material::make(Color::red());
        GameWorld w([&](Scene& s) {
            limb(s, normal, hurt);
            stoneArriving(s, c.speed, c.arrival);
        });
        auto& snd = w.find<game::cratessounds>();
        w.seconds(1.f);
        auto plays = playsOf(w, "flesh");
        EXPECT_EQ(plays.size(), c.sounds ? 1u : 0u) << c.speed << " " << c.arrival;
        // Read about 0.25 s after the late stones arrive, so the hurt material must still be
        // showing at that point.
        const MaterialPtr shown = w.scene().find("Limb")->getComponent<MeshRenderer>()->material;
        EXPECT_EQ(shown, c.sounds ? hurt : normal) << c.speed << " " << c.arrival;
        EXPECT_EQ(static_cast<bool>(snd.changematerialscript), c.sounds);
        expectRandomPitch(plays, 0.8f, 1.2f);
    }
}

TEST(HitSoundTest, MagnitudeChangeLowersTheThresholdToFourAfterTheSilence) {
    struct Case {
        float speed;
        bool sounds;
    };
    // Speed 5 would be silent on a plain limb, where even 7 makes no sound, so hearing it shows
    // that the lowered threshold is in use.
    for (Case c : {Case{5, true}, Case{3.5f, false}}) {
        GameWorld w([&](Scene& s) {
            auto& snd = limb(s, Material::make(Color::white()), Material::make(Color::red()));
            snd.gameObject().addComponent<game::magnitudechange>().soundscript = &snd;
            stoneArriving(s, c.speed, 0.75f);
        });
        auto& snd = w.find<game::cratessounds>();
        // Both readings of `mag`, at 0.2 s and 0.5 s, come before the stone arrives at 0.75 s; the
        // last wait ends at 1.1 s, after the hit.
        w.seconds(0.2f);
        EXPECT_FLOAT_EQ(snd.mag, 2);
        w.seconds(0.3f);
        EXPECT_FLOAT_EQ(snd.mag, 4);
        w.seconds(0.6f);
        EXPECT_EQ(playsOf(w, "flesh").size(), c.sounds ? 1u : 0u) << c.speed;
    }
}

TEST(HitSoundTest, MetalBoxLandingFlatClangsOncePerContactPoint) {
    GameWorld w([](Scene& s) {
        pieces::floor(s);
        GameObject& crate = pieces::box(s, {0, 0.75f, 0}, {0.5f, 0.5f, 0.5f}, 5, "Crate");
        crate.getComponent<Rigidbody>()->useGravity = true;
        crate.addComponent<AudioSource>().playOnAwake = false;
        auto& m = crate.addComponent<game::metalhit>();
        m.mag = 1;
        m.metalsound = clip("clang");
    });
    ASSERT_TRUE(w.until([&] { return !playsOf(w, "clang").empty(); }, 120));
    auto plays = playsOf(w, "clang");
    // A box landing flat touches the floor with its four bottom corners. The wait above ends at
    // the first clang, so all four must already be recorded by then.
    EXPECT_EQ(plays.size(), 4u);
    for (const auto& p : plays) EXPECT_EQ(p.frame, plays[0].frame);  // all at once
    expectRandomPitch(plays, 0.65f, 1.6f);
}

TEST(HitSoundTest, PerPointComponentsRepeatForEveryPointAboveTheirThreshold) {
    // robotkylesound sounds at any speed; BIGcratessounds above 5; the "sem tilt"
    // variants keep the source's pitch.
    GameWorld w([](Scene& s) {
        GameObject& o = s.createObject("Props");
        auto& src = o.addComponent<AudioSource>();
        src.playOnAwake = false;
        // BIGcratessounds is given no clip of its own, so its plays are counted under the clip of
        // the source.
        src.clip = clip("thud");
        // A value other than 1 makes it visible that the clang took its pitch from the source.
        src.pitch = 0.9f;
        o.addComponent<game::robotkylesound>().robotsound = clip("robot");
        o.addComponent<game::BIGcratessounds>();
        auto& sem = o.addComponent<game::metalhitsemtilt>();
        sem.metalsound = clip("clang");
        sem.mag = 3;
    });
    w.frames(1);
    GameObject& o = *w.scene().find("Props");
    for (float v : {0.5f, 6.f}) {
        Collision c = contactAt(v, 3);
        o.getComponent<game::robotkylesound>()->onCollisionEnter(c);
        o.getComponent<game::BIGcratessounds>()->onCollisionEnter(c);
        o.getComponent<game::metalhitsemtilt>()->onCollisionEnter(c);
    }
    // Two hits of three points each give robotkylesound 2 * 3 = 6 plays. The other two ignore the
    // hit at 0.5 and answer only the one at 6, above their thresholds of 5 and 3, with 3 plays
    // each.
    EXPECT_EQ(playsOf(w, "robot").size(), 6u);
    EXPECT_EQ(playsOf(w, "thud").size(), 3u);
    auto clangs = playsOf(w, "clang");
    ASSERT_EQ(clangs.size(), 3u);
    EXPECT_FLOAT_EQ(clangs[0].pitch, 0.9f);
}

TEST(HitSoundTest, LampCrashFollowsTheHitSpeed) {
    struct Case {
        float speed;
        const char* clip;
        float volume;
        bool lightOn;
    };
    // The expected volume is a fifth of the speed: 12 gives 2.4 and 8 gives 1.6. A hit at exactly
    // 10 belongs to neither side, so it plays nothing and leaves the light on.
    for (Case c : {Case{12, "hard", 2.4f, false}, Case{8, "soft", 1.6f, true}, Case{10, nullptr, 0, true}}) {
        GameWorld w([](Scene& s) {
            GameObject& lamp = s.createObject("Lamp");
            lamp.addComponent<AudioSource>().playOnAwake = false;
            lamp.addComponent<Light>();
            auto& crash = lamp.addComponent<game::lamp_crash>();
            crash.crashSoft = clip("soft");
            crash.crashHard = clip("hard");
        });
        w.frames(1);
        GameObject& lamp = *w.scene().find("Lamp");
        Collision hit = contactAt(c.speed);
        lamp.getComponent<game::lamp_crash>()->onCollisionEnter(hit);
        const auto& rec = w.audio().record();
        if (!c.clip) {
            EXPECT_TRUE(rec.empty()) << c.speed;
        } else {
            ASSERT_EQ(rec.size(), 1u) << c.speed;
            EXPECT_EQ(rec[0].clip, c.clip);
            EXPECT_NEAR(rec[0].volume, c.volume, 1e-4f);
            expectRandomPitch(rec, 0.85f, 1.2f);
        }
        EXPECT_EQ(lamp.getComponent<Light>()->enabled(), c.lightOn) << c.speed;
    }
}

TEST(HitSoundTest, ProjectileShovesEnemiesOnlyAndPlaysAtRandomVolume) {
    GameWorld w([](Scene& s) {
        GameObject& enemy = pieces::box(s, {0, 1, 0}, {0.5f, 0.5f, 0.5f}, 5, "Enemy");
        enemy.setTag("Enemy");
        GameObject& proj = pieces::ball(s, {0, 1, -1.5f}, {0, 0, 6}, 0.1f, 1, "Projectile");
        auto& src = proj.addComponent<AudioSource>();
        src.playOnAwake = false;
        auto& p = proj.addComponent<game::projectileparticlescollision>();
        p.source = &src;
        p.collisionsound = clip("splash");
    });
    ASSERT_TRUE(w.until([&] { return !playsOf(w, "splash").empty(); }, 120));
    auto r = playsOf(w, "splash")[0];
    EXPECT_GE(r.volume, 0.9f);
    EXPECT_LT(r.volume, 1.f) << "the full volume of a one-shot: not drawn at random";
    // With a single play this checks the range and that the pitch is not 1, but no spread.
    expectRandomPitch({r}, 0.8f, 1.2f);
    // The push is the enemy's world position as a force in its own axes: up by 1 N over one
    // step on 5 kg, on top of what the hit gave it.
    w.frames(2);
    // The ball flies level at the height of the enemy's centre, so the upward speed is put down to
    // the push and not to the hit.
    EXPECT_GT(w.scene().find("Enemy")->getComponent<Rigidbody>()->velocity().y, 0.f);
}

TEST(HitSoundTest, PigSquealsForEnemiesEnteringItsTrigger) {
    GameWorld w([](Scene& s) {
        GameObject& pig = s.createObject("Pig");
        pig.transform().setPosition({0, 1, 0});
        pig.addComponent<BoxCollider>().isTrigger = true;
        auto& src = pig.addComponent<AudioSource>();
        src.playOnAwake = false;
        auto& p = pig.addComponent<game::porcopigcollider>();
        p.audioSource = &src;
        p.woodsound = clip("oink");
        // The untagged ball arrives first and the enemy later, both well within 1.5 s, so a single
        // oink means that one of them was ignored. Their paths are 0.4 m apart, which keeps two
        // balls of radius 0.1 from touching.
        pieces::ball(s, {0.2f, 1, -2}, {0, 0, 4}, 0.1f, 1, "Friend");
        pieces::ball(s, {-0.2f, 1, -3}, {0, 0, 4}, 0.1f, 1, "Foe").setTag("Enemy");
    });
    w.seconds(1.5f);
    auto oinks = playsOf(w, "oink");
    ASSERT_EQ(oinks.size(), 1u);
    expectRandomPitch(oinks, 0.8f, 1.2f);
}

TEST(GreenBloodTest, FastBodiesMakeGreenBloodForOneSecondRobotsNever) {
    struct Case {
        float speed;
        const char* tag;
        bool blood;
    };
    // The robot's ball is far faster than the one that draws blood, so only its tag can explain
    // the missing blood.
    for (Case c : {Case{9, "Untagged", true}, Case{7, "Untagged", false}, Case{20, "Robot", false}}) {
        GameWorld w([&](Scene& s) {
            // A light creeper and a heavy ball: the ball keeps nearly all its speed through the
            // contact, and it is the ball's speed after the step that counts.
            GameObject& creeper = pieces::box(s, {0, 1, 0}, {0.5f, 0.5f, 0.5f}, 1, "Creeper");
            creeper.addComponent<game::collision_minecraft>().green_blood_template =
                &s.templates().createObject("GreenBlood");
            pieces::ball(s, {0, 1, -1.5f}, {0, 0, c.speed}, 0.1f, 100).setTag(c.tag);
        });
        // Looked up anew on each call, because the object is destroyed during the test and a kept
        // pointer would dangle. The template is held apart from the scene, so only a spawned copy
        // is found.
        auto blood = [&] { return w.scene().find("GreenBlood"); };
        w.until([&] { return blood() != nullptr; }, 60);
        ASSERT_EQ(blood() != nullptr, c.blood) << c.speed << " " << c.tag;
        if (!c.blood) continue;
        // At the contact point, on the creeper's front (shoved on a little by the heavy ball).
        EXPECT_NEAR(blood()->transform().position().z, -0.25f, 0.15f);
        // The two waits end 0.9 s and 1.05 s after the blood was seen, on either side of its one
        // second of life.
        w.seconds(0.9f);
        EXPECT_TRUE(blood());
        w.seconds(0.15f);
        EXPECT_FALSE(blood());
    }
}

TEST(EffectRemovalTest, ParticleEffectGoesAfterOneDurationAndGooTwoSecondsAfterItIsSeen) {
    GameWorld w([](Scene& s) {
        GameObject& fx = s.createObject("Fx");
        fx.addComponent<ParticleSystem>().duration = 0.7f;
        fx.addComponent<game::ParticleDespawn>();
        s.createObject("Bare").addComponent<game::ParticleDespawn>();
        s.createObject("Goo").setTag("Low");
        s.createObject("Sweeper").addComponent<game::destroygosmaverde>();
        s.createObject("Later");
    });
    w.frames(2);
    // Without a particle system there is no duration to wait for, so this object is gone within
    // two frames.
    EXPECT_FALSE(w.scene().find("Bare"));
    w.seconds(0.6f);
    EXPECT_TRUE(w.scene().find("Fx"));
    // Only Goo has the tag so far. Later gets it at about 0.63 s, which starts its two seconds
    // well after Goo's.
    EXPECT_EQ(w.find<game::destroygosmaverde>().gosmaverdeparadestruir.size(), 1u);
    w.scene().find("Later")->setTag("Low");
    w.seconds(0.15f);
    EXPECT_FALSE(w.scene().find("Fx"));
    w.seconds(1.2f);  // 1.97 s since the first frame
    EXPECT_TRUE(w.scene().find("Goo"));
    w.seconds(0.1f);
    EXPECT_FALSE(w.scene().find("Goo"));
    // Later has been tagged for only about 1.45 s here, so its survival shows that each object's
    // time runs from when it was seen, not from the first find.
    EXPECT_TRUE(w.scene().find("Later"));
    w.seconds(0.7f);
    EXPECT_FALSE(w.scene().find("Later"));
}
