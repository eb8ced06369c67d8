/*
 * Grenades are followed from the stored upgrade level and the throw to the fuse, the blast and the
 * clean-up. GrenadeAt places one copy of the shared template among the bodies a test adds, while
 * grenadeRange sets up a launcher that throws it on a tap. The blast deals with the colliders it
 * found in turn and may spread over several frames, so some tests step frame by frame to catch it
 * half done. Results are read from body speeds, object counts and the record of sounds played.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/MeshRenderer.h"
#include "game/weapons/cliquegranada.h"
#include "game/weapons/granada.h"
#include "game/weapons/granadaexplosion.h"
#include "tests/game/GameWorld.h"
#include "tests/game/weapons/GorePieces.h"
#include "tests/game/weapons/WeaponPieces.h"

using namespace eng;

namespace {

// The grenade template: a floating ball with its fuse, two effect templates, a sound and
// a visible body.
GameObject& grenadeTemplate(Scene& s) {
    GameObject& g = pieces::projectile(s, "Grenade");
    GameObject& look = s.templates().createObject("Look", &g);
    look.addComponent<MeshRenderer>();
    auto& sound = g.addComponent<AudioSource>();
    sound.clip = pieces::clip("boom");
    // Without this the clip could sound as soon as a grenade appears, and the tests that expect
    // exactly one "boom" from the burst would miscount.
    sound.playOnAwake = false;
    auto& fuse = g.addComponent<game::granadaexplosion>();
    fuse.explosionparticles = &s.templates().createObject("Fireball");
    fuse.explosionparticles2 = &s.templates().createObject("Smoke");
    fuse.granadaaudiosource = &sound;
    fuse.explosionforce = 1;  // template values the start tables replace
    fuse.exlosionradius = 0.5f;
    return g;
}

// A grenade resting at the origin (+1 up), and what `extra` adds around it.
struct GrenadeAt {
    std::function<void(Scene&)> extra;
    // The surroundings are built before the grenade, so they are in place when its fuse starts. An
    // empty extra is allowed and leaves the grenade alone in the scene.
    void operator()(Scene& s) const {
        GameObject& tpl = grenadeTemplate(s);
        if (extra) extra(s);
        s.instantiate(tpl, Vec3{0, 1, 0});
    }
};

// The name must belong to a live object with a Rigidbody, because both lookups are dereferenced
// directly.
float speedOf(GameWorld& w, const char* name) { return w.scene().findPath(name)->getComponent<Rigidbody>()->speed(); }

TEST(Grenade, BlastStrengthFollowsTheStoredLevel) {
    struct Case {
        int level, step;
        // The expected pair depends on level and step together: level 5 gives 65 within 7 at step
        // 5 but 45 within 4 at step 1. Level 7 has no entry, so the template's own 1 and 0.5 stay.
        float force, radius;
    };
    for (Case c : {Case{0, 0, 35, 3}, Case{1, 0, 40, 4}, Case{4, 0, 60, 6}, Case{5, 5, 65, 7}, Case{5, 1, 45, 4},
                   Case{7, 0, 1, 0.5f}}) {
        GameWorld w(GrenadeAt{[](Scene& s) {
                        pieces::box(s, {0, 1, 0}, "Untagged", 5, "Inner");  // overlapping the grenade
                    }},
                    -1, {}, [&](GameWorld& ww) {
                        ww.prefs().setInt("granade_level", c.level);
                        ww.prefs().setInt("granade_slider_value", c.step);
                    });
        // One frame is enough for the start values to be read, and it is long before the burst, so
        // the fields are checked untouched by the blast.
        w.frames(1);
        auto& g = w.find<game::granadaexplosion>();
        EXPECT_EQ(g.explosionforce, c.force) << c.level << "/" << c.step;
        EXPECT_EQ(g.exlosionradius, c.radius) << c.level << "/" << c.step;
    }
}

TEST(Grenade, BurstsAfterItsFuseAndFlingsWhatIsInReach) {
    // No keys: 35 within 3 units.
    GameWorld w(GrenadeAt{[](Scene& s) {
        pieces::box(s, {2, 1, 0}, "Untagged", 5, "Near");
        pieces::box(s, {0, 1, -2.5f}, "Enemy", 5, "Behind");
        pieces::box(s, {0, 1, 4}, "Untagged", 5, "Far");  // out of reach, and out of the others' way
    }});
    // Together with the 0.3 s below this brackets the fuse: nothing at 1.7 s, everything done by 2
    // s.
    w.seconds(1.7f);
    EXPECT_EQ(w.count("Fireball"), 0);
    EXPECT_EQ(speedOf(w, "Near"), 0);
    w.seconds(0.3f);
    EXPECT_EQ(w.count("Fireball"), 1);
    EXPECT_EQ(w.count("Smoke"), 1);
    EXPECT_EQ(w.plays("boom"), 1);
    // The grenade object outlives its burst; it is just its visible child that is switched off.
    EXPECT_FALSE(w.named("Grenade")->transform().find("Look")->getComponent<MeshRenderer>()->enabled());
    // The full 35 arrives as speed whatever the distance: this box at 2 units and the one at 2.5
    // both get it, with no falloff and no division by their mass of 5.
    EXPECT_NEAR(speedOf(w, "Near"), 35, 0.01f);
    EXPECT_GT(w.scene().findPath("Near")->getComponent<Rigidbody>()->velocity().x, 34);
    EXPECT_NEAR(speedOf(w, "Behind"), 35, 0.01f);
    EXPECT_LT(w.scene().findPath("Behind")->getComponent<Rigidbody>()->velocity().z, -34);
    // Its near face is at 3.8 units, beyond the radius of 3.
    EXPECT_EQ(speedOf(w, "Far"), 0);
}

TEST(Grenade, TopLevelAndStepReachSevenUnitsAtSixtyFive) {
    GameWorld w(GrenadeAt{[](Scene& s) {
                    // With the box 0.4 wide, its near face is 6.3 units away, so only a radius
                    // above the 6 of level 4 can reach it.
                    pieces::box(s, {6.5f, 1, 0}, "Untagged", 5, "Edge");
                }},
                -1, {}, [](GameWorld& ww) {
                    ww.prefs().setInt("granade_level", 5);
                    ww.prefs().setInt("granade_slider_value", 5);
                });
    w.seconds(2);
    EXPECT_NEAR(speedOf(w, "Edge"), 65, 0.01f);
}

TEST(Grenade, LimbsWithHeadLossFlungHardBurstTheirRagdolls) {
    // Two gore limbs one after the other in the blast's order burst in the same frame.
    GameWorld w(GrenadeAt{[](Scene& s) {
        pieces::goreDoll(s, {1, 1, 0}, "Enemy", "DollA");
        pieces::goreDoll(s, {0, 1, 1.2f}, "Enemy", "DollB");
    }});
    w.seconds(1.75f);
    ASSERT_EQ(w.count("DollA"), 1);
    int frames = 0;
    // Stepping one frame at a time stops right where DollA disappears, so DollB being gone as well
    // proves that both burst in that frame. The cap of 30 ends the loop if nothing bursts.
    while (w.count("DollA") == 1 && frames < 30) {
        w.frames(1);
        ++frames;
    }
    EXPECT_EQ(w.count("DollA"), 0);
    EXPECT_EQ(w.count("DollB"), 0);  // gone in the same frame
    EXPECT_EQ(w.count("SuperBlood"), 2);
    auto& g = w.find<game::granadaexplosion>();
    // After its work the grenade is switched off, not destroyed, so it can still be found here.
    EXPECT_FALSE(g.gameObject().activeSelf());
}

TEST(Grenade, AfterABurstTheNextColliderWithoutABodyEndsTheBlast) {
    // In order from the grenade: a gore limb, a wall without a body, another gore limb.
    GameWorld w(GrenadeAt{[](Scene& s) {
        pieces::goreDoll(s, {0.8f, 1, 0}, "Enemy", "First");
        pieces::wall(s, {-1.5f, 1, 0}, "Untagged", {0.2f, 0.2f, 0.2f});
        pieces::goreDoll(s, {0, 1, 2.2f}, "Enemy", "Third");
    }});
    // This is well past the burst, so a limb still at rest has been left out and is not just
    // waiting for its turn.
    w.seconds(2.5f);
    EXPECT_EQ(w.count("First"), 0);
    ASSERT_EQ(w.count("Third"), 1);
    // At 2.2 units the third limb lies inside the radius of 3, so it is the wall without a body,
    // not the distance, that spares it.
    EXPECT_EQ(w.scene().findPath("Third/Limb")->getComponent<Rigidbody>()->speed(), 0);
    EXPECT_FALSE(w.scene().findPath("Third/Limb")->getComponent<game::head_lost>()->is_dead);
    EXPECT_EQ(w.count("SuperBlood"), 1);
}

TEST(Grenade, BurstBeyondEveryBodyStillShowsAndSounds) {
    // At 20 units nothing is in reach, so the effects and the sound must not depend on finding a
    // body.
    GameWorld w(GrenadeAt{[](Scene& s) { pieces::box(s, {20, 1, 0}, "Enemy", 5, "Away"); }});
    w.seconds(2);
    EXPECT_EQ(w.count("Fireball"), 1);
    EXPECT_EQ(w.plays("boom"), 1);
    EXPECT_EQ(speedOf(w, "Away"), 0);
}

TEST(Grenade, CollidersGoneBeforeTheirTurnAreSkipped) {
    // Plain bodies cost a frame each, so the blast is still under way when one goes.
    GameWorld w(GrenadeAt{[](Scene& s) {
        pieces::box(s, {0.6f, 1, 0}, "Untagged", 5, "A");
        pieces::box(s, {1.2f, 1, 0}, "Untagged", 5, "B");
        pieces::box(s, {1.8f, 1, 0}, "Untagged", 5, "C");
    }});
    w.seconds(1.75f);
    while (speedOf(w, "A") == 0) w.frames(1);
    // A has just been flung and B's turn is still to come, so the blast now holds a collider whose
    // object is gone.
    w.scene().destroy(*w.scene().findPath("B"));
    // Six frames are more than B and C need at one frame each, so C must have had its turn by
    // then.
    w.frames(6);
    EXPECT_EQ(w.scene().findPath("B"), nullptr);
    EXPECT_NEAR(speedOf(w, "C"), 35, 0.01f);
}

// A camera with the grenade launcher and a target ahead.
void grenadeRange(Scene& s) {
    GameObject& cam = pieces::camera(s);
    GameObject& arm = s.createObject("Arm", &cam);
    // The arm starts hidden, so seeing it active after the tap shows that the throw switched it
    // on.
    arm.setActive(false);
    // The target is 0.4 deep around z = 12, so its near face is at z = 11.8, where the test taps.
    pieces::box(s, {0, 1, 12}, "Enemy", 50, "Target", {3, 3, 0.4f});
    auto& l = s.createObject("Launcher").addComponent<game::cliquegranada>();
    l.projectile = &grenadeTemplate(s);
    l.maincamera = &cam;
    l.arm = &arm;
    l.minforce = 9;
    l.maxforce = 11;
}

TEST(GrenadeLauncher, ThrowsFromTheCameraAndRemovesTheGrenadeAfterThreeSeconds) {
    GameWorld w(grenadeRange);
    w.frames(1);
    w.tapAt({0.5f, 1.5f, 11.8f});
    ASSERT_EQ(w.count("Grenade"), 1);
    GameObject* g = w.named("Grenade");
    Vec3 v = g->getComponent<Rigidbody>()->velocity();
    // The expected line runs from the camera's position to the tapped point; a dot product of 1
    // between unit vectors means the same direction.
    Vec3 aimed = (Vec3{0.5f, 1.5f, 11.8f} - Vec3{0, 1, 0}).normalized();
    EXPECT_NEAR(dot(v.normalized(), aimed), 1, 1e-3f);
    // The speed may fall anywhere from minforce to maxforce, 9 to 11 here, with a thousandth of
    // slack for rounding.
    EXPECT_GE(v.length(), 9 - 1e-3f);
    EXPECT_LE(v.length(), 11 + 1e-3f);
    EXPECT_TRUE(w.scene().findPath("Main Camera/Arm")->activeSelf());
    w.seconds(0.35f);
    EXPECT_FALSE(w.scene().findPath("Main Camera/Arm")->activeSelf());
    // The fuse has burnt down by now, but the object stays until the launcher's three seconds are
    // over.
    w.seconds(2.5f);  // 2.87 s after the throw
    EXPECT_EQ(w.count("Grenade"), 1);
    w.seconds(0.2f);
    EXPECT_EQ(w.count("Grenade"), 0);
    // A tap on nothing throws nothing.
    w.tap({5, 700});
    EXPECT_EQ(w.count("Grenade"), 0);
}

TEST(GrenadeControl, PushesTheGrenadeAlongTheCameraForOneStep) {
    GameWorld w([](Scene& s) {
        GameObject& cam = pieces::camera(s, {0, 10, 0});
        // A quarter turn about y swings forward from +z to +x, so a push along the world's z axis
        // would show up in the second check.
        cam.transform().setRotation(Quat::euler(0, 90, 0));  // looking along +x
        GameObject& tpl = grenadeTemplate(s);
        tpl.getComponent<Rigidbody>()->mass = 600;
        auto& g = s.createObject("Control").addComponent<game::granada>();
        g.granadaprojectile = &tpl;
        g.maincamera = &cam;
        g.instantiateposition = &cam;
    });
    w.frames(1);
    auto& control = w.find<game::granada>();
    control.granadainstantiate();
    ASSERT_TRUE(control.granadaRB);
    // More than one physics step can pass here, which is what proves the push is not repeated: a
    // second step would bring the speed to 2.
    w.frames(3);
    // 30000 N on 600 kg for one 0.02 s step: 1 m/s along the camera.
    Vec3 v = control.granadaRB->velocity();
    EXPECT_NEAR(v.x, 1, 0.02f);
    EXPECT_NEAR(v.z, 0, 1e-3f);
}

}  // namespace
