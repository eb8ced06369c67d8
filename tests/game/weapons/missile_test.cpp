/*
 * Simulates missiles in small scenes and checks the speeds, object counts and active flags they
 * leave behind. Each test gives GameWorld a builder for its scene, then advances it by frames or
 * seconds. The missile template is shared: MissileAt launches a copy directly, while MissileRange
 * hands the template to one of two launchers that fire on a tap. Stored levels go in through the
 * world's setup callback, so they are in place when the first frame runs. Parts are looked up by
 * path, which tells a part still under its missile ("Missile/Blast") from one set free ("Blast").
 */
#include "game/weapons/missile.h"

#include <gtest/gtest.h>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/ParticleSystem.h"
#include "game/weapons/missile_collision.h"
#include "game/weapons/missileexplode.h"
#include "game/weapons/missilinstantiate.h"
#include "tests/game/GameWorld.h"
#include "tests/game/weapons/GorePieces.h"
#include "tests/game/weapons/WeaponPieces.h"

using namespace eng;

namespace {

// The missile template: a swept capsule along z without gravity, its flight sound
// (disabled until it starts), a trail, an inactive explosion and an inactive bang.
GameObject& missileTemplate(Scene& s) {
    // Built among the templates rather than in the running scene, so count("Missile") sees
    // launched copies only and can drop to 0.
    Scene& t = s.templates();
    GameObject& m = t.createObject("Missile");
    m.setLayer(kIgnoreRaycastLayer);
    auto& rb = m.addComponent<Rigidbody>();
    rb.useGravity = false;
    rb.mass = 2;
    // At 20 units per second a sixtieth of a second moves the missile 0.33 units, more than the
    // 0.3 depth of the Goal wall, so contacts must be swept for.
    rb.collisionDetectionMode = CollisionDetectionMode::ContinuousDynamic;
    auto& shape = m.addComponent<CapsuleCollider>();
    shape.radius = 0.07f;
    shape.height = 0.6f;
    shape.direction = 2;
    auto& flight = m.addComponent<AudioSource>();
    flight.clip = pieces::clip("flight");
    flight.setEnabled(false);
    GameObject& trail = t.createObject("Trail", &m);
    GameObject& blast = t.createObject("Blast", &m);
    blast.setActive(false);
    GameObject& bang = t.createObject("Bang", &m);
    bang.setActive(false);
    auto& c = m.addComponent<game::missile_collision>();
    // These references must point to the copy's own children after instantiation: the burst tests
    // look for the freed parts in the running scene, not among the templates.
    c.particleexplosion = &blast;
    c.missilesmoke = &trail;
    c.missileaudio = &flight;
    c.explosionaudio = &bang;
    // Deliberately weak values that no stored level or step produces. They show through when a
    // stored pair matches nothing, as with level 9.
    c.explosionforce = 1;
    c.explosion_radius = 0.2f;
    return m;
}

// A missile flying along +z from the origin (+1 up) at 20 toward what `extra` builds.
struct MissileAt {
    std::function<void(Scene&)> extra;
    void operator()(Scene& s) const {
        GameObject& tpl = missileTemplate(s);
        // MissileAt{} leaves this empty, and calling an empty std::function throws.
        if (extra) extra(s);
        GameObject& m = s.instantiate(tpl, Vec3{0, 1, 0});
        // A target at z = 3 is met within 3 / 20 = 0.15 s, so the 0.3 s the burst tests run covers
        // the impact.
        m.getComponent<Rigidbody>()->setVelocity({0, 0, 20});
    }
};

// The path must exist and carry a Rigidbody, since neither lookup is checked.
float speedOf(GameWorld& w, const char* path) { return w.scene().findPath(path)->getComponent<Rigidbody>()->speed(); }

void levelAndStep(GameWorld& w, int level, int step) {
    w.prefs().setInt("missile_level", level);
    w.prefs().setInt("missile_slider_value", step);
}

TEST(Missile, StrengthFollowsTheStoredLevelAndStartsTheFlightSound) {
    struct Case {
        int level, step;
        float force, radius;
    };
    // Level 2 keeps its own row despite the stored step 4, while at level 5 the step picks the
    // row: 45 and 2 for step 1, 65 and 4 for step 5. Step -1 and level 9 match no row and leave
    // the template's 1 and 0.2.
    for (Case c : {Case{0, 0, 35, 1.5f}, Case{2, 4, 55, 2.5f}, Case{4, 0, 65, 3.5f}, Case{5, 1, 45, 2},
                   Case{5, 5, 65, 4}, Case{5, -1, 1, 0.2f}, Case{9, 0, 1, 0.2f}}) {
        GameWorld w(MissileAt{}, -1, {}, [&](GameWorld& ww) { levelAndStep(ww, c.level, c.step); });
        w.frames(1);
        auto& m = w.find<game::missile_collision>();
        EXPECT_EQ(m.explosionforce, c.force) << c.level << "/" << c.step;
        EXPECT_EQ(m.explosion_radius, c.radius) << c.level << "/" << c.step;
        EXPECT_TRUE(m.missileaudio->enabled());
    }
}

TEST(Missile, BurstFlingsBodiesInReachAndLeavesItsEffectsBehind) {
    GameWorld w(MissileAt{[](Scene& s) {
        pieces::box(s, {0, 1, 3}, "Enemy", 5, "Struck");
        // With nothing stored the missile has level 0's radius of 1.5, so a box one unit to the
        // side is within reach.
        pieces::box(s, {1, 1, 2.6f}, "Untagged", 5, "Beside");
        pieces::box(s, {-2.5f, 1, 2.6f}, "Untagged", 5, "Out");  // out of reach, and out of the others' way
    }});
    w.seconds(0.3f);
    EXPECT_EQ(w.count("Missile"), 0);
    // The force acts as a change of velocity: a 5 kg box leaves at the full 35, not divided by its
    // mass. Beside gets the same speed, so distance within the radius does not weaken it.
    EXPECT_NEAR(speedOf(w, "Struck"), 35, 0.5f);
    EXPECT_NEAR(speedOf(w, "Beside"), 35, 0.5f);
    // More than 30 of the 35 along x means the push points away from the blast, not along the
    // flight.
    EXPECT_GT(w.scene().findPath("Beside")->getComponent<Rigidbody>()->velocity().x, 30);
    EXPECT_EQ(speedOf(w, "Out"), 0);
    // Left behind as roots: the active explosion and bang, and the trail.
    for (const char* part : {"Blast", "Bang", "Trail"}) {
        GameObject* o = w.scene().findPath(part);
        ASSERT_NE(o, nullptr) << part;
        EXPECT_EQ(o->transform().parent(), nullptr) << part;
    }
    EXPECT_TRUE(w.scene().findPath("Blast")->activeSelf());
    EXPECT_TRUE(w.scene().findPath("Bang")->activeSelf());
}

TEST(Missile, TopLevelAndStepReachFourUnitsAtSixtyFive) {
    GameWorld w(MissileAt{[](Scene& s) {
                    pieces::box(s, {0, 1, 3}, "Enemy", 5, "Struck");
                    // 3.5 units aside is beyond level 0's reach of 1.5 but inside the 4 of step 5,
                    // so this box moves only if the stored pair was applied.
                    pieces::box(s, {3.5f, 1, 2.7f}, "Untagged", 5, "Edge");
                }},
                -1, {}, [](GameWorld& ww) { levelAndStep(ww, 5, 5); });
    w.seconds(0.3f);
    EXPECT_NEAR(speedOf(w, "Edge"), 65, 0.5f);
}

TEST(Missile, FinishObjectsLetItFlyOn) {
    GameWorld w(MissileAt{[](Scene& s) {
        pieces::wall(s, {0, 1, 3}, "Finish", {2, 2, 0.3f}, "Goal");
        // Clear of the flight line but well inside the 1.5 reach, so a burst at the wall would set
        // it moving.
        pieces::box(s, {0.8f, 1, 2.5f}, "Untagged", 5, "Near");
    }});
    w.seconds(0.4f);
    EXPECT_EQ(w.count("Missile"), 1);
    EXPECT_FALSE(w.scene().findPath("Missile/Blast")->activeSelf());
    EXPECT_EQ(speedOf(w, "Near"), 0);
}

TEST(Missile, RobotsWithHeadLossBurstAndTheMissileVanishesButEnemiesNever) {
    struct Case {
        const char* tag;
        bool bursts;
    };
    for (Case c : {Case{"Robot", true}, Case{"Enemy", false}}) {
        GameWorld w(MissileAt{[&](Scene& s) {
            pieces::box(s, {0, 1, 3}, "Untagged", 5, "Struck");
            // In reach of the blast but off the flight line; the missile strikes the box, so the
            // doll is affected by the burst alone.
            pieces::goreDoll(s, {0.7f, 1, 2.5f}, c.tag, "Doll");
        }});
        w.seconds(0.3f);
        EXPECT_EQ(w.count("Doll"), c.bursts ? 0 : 1) << c.tag;
        EXPECT_EQ(w.count("SuperBlood"), c.bursts ? 1 : 0) << c.tag;
        // A burst doll is gone, and looking up its limb would give null. The surviving Enemy doll
        // is pushed like any other body and keeps its head.
        if (!c.bursts) {
            EXPECT_NEAR(speedOf(w, "Doll/Limb"), 35, 0.5f);
            EXPECT_FALSE(w.scene().findPath("Doll/Limb")->getComponent<game::head_lost>()->is_dead);
        }
        EXPECT_EQ(w.count("Missile"), 0) << c.tag;
    }
}

TEST(Missile, EveryBodyInTheBlastIsFlungAfterTheMissileSwitchedItselfOff) {
    GameWorld w(MissileAt{[](Scene& s) {
        pieces::box(s, {0, 1, 3}, "Untagged", 5, "Struck");
        pieces::goreDoll(s, {0.6f, 1, 2.6f}, "Robot", "First");
        // Within 1.5 on the side opposite the Robot doll. Bursting that doll must not cut the
        // blast short for the remaining bodies.
        pieces::box(s, {-1.1f, 1, 2.6f}, "Untagged", 5, "Second");
    }});
    w.seconds(0.3f);
    EXPECT_EQ(w.count("First"), 0);
    EXPECT_NEAR(speedOf(w, "Second"), 35, 0.5f);
    EXPECT_EQ(w.count("Missile"), 0);
}

TEST(Missile, SelfDestructionNeedsTheMissileToBeMoving) {
    GameWorld w([](Scene& s) {
        GameObject& tpl = missileTemplate(s);
        s.instantiate(tpl, Vec3{0, 1, 0});
    });
    w.frames(1);
    auto& m = w.find<game::missile_collision>();
    m.missiledestruction();  // at rest: nothing
    w.frames(2);
    ASSERT_EQ(w.count("Missile"), 1);
    EXPECT_FALSE(w.scene().findPath("Missile/Blast")->activeSelf());
    // The scene holds nothing to hit, so the burst can only come from the call below.
    m.getComponent<Rigidbody>()->setVelocity({0, 0, 3});
    m.missiledestruction();
    w.frames(2);
    EXPECT_EQ(w.count("Missile"), 0);
    EXPECT_TRUE(w.scene().findPath("Blast")->activeSelf());
}

// A camera with a muzzle beside it, the missile launcher and a target at `distance`.
struct MissileRange {
    float distance = 10;
    bool second = false;  // the narrower second launcher instead
    const char* tag = "Enemy";
    void operator()(Scene& s) const {
        GameObject& cam = pieces::camera(s);
        GameObject& muzzle = s.createObject("Muzzle", &cam);
        muzzle.transform().setLocalPosition({0.4f, -0.3f, 0.5f});
        pieces::box(s, {0, 1, distance}, tag, 50, "Target", {3, 3, 0.4f});
        GameObject& tpl = missileTemplate(s);
        GameObject& o = s.createObject("Launcher");
        if (second) {
            auto& l = o.addComponent<game::missile>();
            l.projectile = &tpl;
            l.endgun = &muzzle;
            l.maincamera = &cam;
            // Equal bounds fix the launch speed at exactly 10, which the second launcher's test
            // relies on.
            l.minforce = l.maxforce = 10;
        } else {
            auto& l = o.addComponent<game::missilinstantiate>();
            l.missile = &tpl;
            l.endgun = &muzzle;
            l.maincamera = &cam;
            l.minforce = 10;
            l.maxforce = 12;
        }
    }
};

TEST(MissileLauncher, FiresFromTheMuzzleAlongTheCameraLinePointedAtTheTarget) {
    GameWorld w(MissileRange{});
    w.frames(1);
    // On the front face of the target: its centre is at z = 10 and it is 0.4 deep, so the face is
    // at 9.8.
    Vec3 target{0.6f, 1.4f, 9.8f};
    w.tapAt(target);
    ASSERT_EQ(w.count("Missile"), 1);
    GameObject* m = w.named("Missile");
    Vec3 v = m->getComponent<Rigidbody>()->velocity();
    // The flight direction is measured from the camera at (0, 1, 0), although the missile leaves
    // from the muzzle, so it flies parallel to the camera's line.
    EXPECT_NEAR(dot(v.normalized(), (target - Vec3{0, 1, 0}).normalized()), 1, 1e-3f);
    EXPECT_GE(v.length(), 10 - 1e-3f);
    EXPECT_LE(v.length(), 12 + 1e-3f);
    Vec3 facing = m->transform().forward();
    // The nose is measured from the missile's own position instead, so it differs slightly from
    // the flight direction.
    EXPECT_NEAR(dot(facing, (target - m->transform().position()).normalized()), 1, 0.02f);
}

TEST(MissileLauncher, UnburstMissileIsRemovedElevenSecondsAfterLaunch) {
    // At no more than 12 units per second the missile covers 132 units in 11 s, short of the
    // target at 140, so no impact can remove it first.
    GameWorld w(MissileRange{140});
    w.frames(1);
    w.tap(w.centre());
    ASSERT_EQ(w.count("Missile"), 1);
    w.seconds(10.9f);
    EXPECT_EQ(w.count("Missile"), 1);
    w.seconds(0.2f);
    EXPECT_EQ(w.count("Missile"), 0);
}

TEST(SecondMissileLauncher, AimsAtFewerTagsAndLeavesTheMissileAlone) {
    struct Case {
        const char* tag;
        bool fires;
    };
    for (Case c : {Case{"Enemy", true}, Case{"fullobject", true}, Case{"Ammo", true}, Case{"Robot", false},
                   Case{"Low", false}, Case{"Finish", false}}) {
        GameWorld w(MissileRange{140, true, c.tag});
        w.frames(1);
        w.tap(w.centre());
        EXPECT_EQ(w.count("Missile"), c.fires ? 1 : 0) << c.tag;
        if (!c.fires) continue;
        EXPECT_NEAR(w.named("Missile")->getComponent<Rigidbody>()->speed(), 10, 1e-3f);
        // Past the 11 s after which the other launcher removes its missile, yet only 120 units of
        // flight, still short of 140.
        w.seconds(12);
        EXPECT_EQ(w.count("Missile"), 1) << "never removed by the launcher";
    }
}

TEST(MissileExplode, PlaysItsEffectOnContact) {
    GameWorld w([](Scene& s) {
        GameObject& fx = s.createObject("Fx");
        auto& ps = fx.addComponent<ParticleSystem>();
        ps.playOnAwake = false;
        // Long enough that the effect is still playing at the check after the contact.
        ps.duration = 5;
        GameObject& ball = pieces::box(s, {0, 1, 0}, "Untagged", 1, "Ball");
        ball.getComponent<Rigidbody>()->setVelocity({0, 0, 10});
        ball.addComponent<game::missileexplode>().missileexplosionparticles = &ps;
        pieces::wall(s, {0, 1, 2}, "Untagged");
    });
    w.frames(2);
    EXPECT_FALSE(w.find<ParticleSystem>().isPlaying());
    w.seconds(0.3f);
    EXPECT_TRUE(w.find<ParticleSystem>().isPlaying());
}

TEST(Missile, BurstsOnItsFirstContactOnly) {
    // Two contacts reported for one missile (two limbs struck in one step): one blast.
    GameWorld w([](Scene& s) {
        s.instantiate(missileTemplate(s), Vec3{0, 1, 0});
        pieces::box(s, {0.5f, 1, 0}, "Untagged", 5, "Near");
        // Far below the resting missile, so the only contacts it gets are the two reported by
        // hand.
        pieces::wall(s, {0, -3, 0}, "Untagged", {1, 1, 1}, "Ground");
    });
    w.frames(1);
    auto& m = w.find<game::missile_collision>();
    Collision contact;
    contact.collider = w.scene().findPath("Ground")->getComponent<Collider>();
    contact.gameObject = w.scene().findPath("Ground");
    contact.contacts.push_back({});
    m.onCollisionEnter(contact);
    Rigidbody* near = w.scene().findPath("Near")->getComponent<Rigidbody>();
    EXPECT_NEAR(near->speed(), 35, 1e-3f);
    // Stopped again so that a second push would show. No frame runs between the two calls, so the
    // missile itself must remember that it has burst.
    near->setVelocity({});
    m.onCollisionEnter(contact);
    EXPECT_EQ(near->speed(), 0);
}

}  // namespace
