/*
 * Four throwing components are tested here: a launcher that throws where the player taps, a stone
 * that leaves a mark on what it hits, a thrower that runs on a timer, and a ragdoll thrower worked
 * by the E and F keys. Each test builds a small scene, sends input or lets time pass, then finds
 * the thrown objects by name and checks their number, speed and direction. The tap launcher takes
 * its force bounds from the stored level and step when it starts, so those keys are set before the
 * first frame. Time is counted in frames of a sixtieth of a second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/weapons/STONE_COLLISION.h"
#include "game/weapons/instantiaterock.h"
#include "game/weapons/start_stone_instantiate.h"
#include "game/weapons/stoneinstantiate.h"
#include "tests/game/GameWorld.h"
#include "tests/game/weapons/WeaponPieces.h"

using namespace eng;

namespace {

// A camera at (0, 1, 0) looking along +z, a muzzle beside it, an arm, a floor, and a
// target box straight ahead at `distance`, tagged `tag`.
struct StoneRange {
    // A StoneRange is itself the scene builder handed to GameWorld, so a test changes the scene by
    // changing these two values.
    float distance = 10;
    std::string tag = "Enemy";

    void operator()(Scene& s) const {
        GameObject& cam = pieces::camera(s);
        pieces::floor(s);
        GameObject& muzzle = s.createObject("Muzzle", &cam);
        muzzle.transform().setLocalPosition({0.3f, -0.2f, 0.5f});
        GameObject& arm = s.createObject("Arm", &cam);
        arm.setActive(false);
        pieces::box(s, {0, 1, distance}, tag.c_str(), 50, "Target", {2, 2, 0.4f});
        auto& launcher = s.createObject("Launcher").addComponent<game::stoneinstantiate>();
        launcher.projectile = &pieces::projectile(s);
        launcher.endgun = &muzzle;
        launcher.arm = &arm;
        // Both values lie below the lowest table row, 55 to 65, so reading 1 and 2 later proves
        // that no row was applied.
        launcher.minforce = 1;  // bounds the start tables replace
        launcher.maxforce = 2;
    }
};

// Objects already marked for destruction are left out, so a stone counts as gone as soon as its
// time is up. The scene owns the objects: fetch the list again after running frames instead of
// keeping the pointers. The newest stone is expected last.
std::vector<GameObject*> stones(GameWorld& w) {
    std::vector<GameObject*> out;
    for (const auto& o : w.scene().objects())
        if (o->name() == "Stone" && !o->destroying()) out.push_back(o.get());
    return out;
}

TEST(StoneLauncher, TapThrowsOneStoneFromTheMuzzleAtTheTappedPoint) {
    GameWorld w(StoneRange{});
    w.frames(1);
    // The pointer is pressed and not released, unlike in w.tap, so that the later frames can show
    // that holding it down does not repeat the throw.
    w.engine.input().pointerPressed(Input::kMouse, w.centre());
    w.frames(1);
    auto thrown = stones(w);
    ASSERT_EQ(thrown.size(), 1u);
    auto& launcher = w.find<game::stoneinstantiate>();
    // No stored keys: the level-0 row, although the level label would read 1.
    EXPECT_EQ(launcher.minforce, 55);
    EXPECT_EQ(launcher.maxforce, 65);
    EXPECT_GE(launcher.throwSpeed, 55);
    EXPECT_LE(launcher.throwSpeed, 65);

    Rigidbody* body = thrown[0]->getComponent<Rigidbody>();
    // The camera at (0, 1, 0) and the local offset put the muzzle at (0.3, 0.8, 0.5), so the way
    // to the front face at z 9.8 is (-0.3, 0.2, 9.3).
    Vec3 muzzle = w.scene().findPath("Main Camera/Muzzle")->transform().position();
    Vec3 aimed = (Vec3{0, 1, 10 - 0.2f} - muzzle).normalized();  // the box's front face
    Vec3 v = body->velocity();
    EXPECT_NEAR(v.length(), launcher.throwSpeed, 1e-3f);
    // The tolerance is tight enough to tell aiming from the muzzle at the tapped point from
    // throwing straight along +z, which would give a dot product of about 0.9992.
    EXPECT_NEAR(dot(v.normalized(), aimed), 1, 1e-4f);
    EXPECT_TRUE(w.scene().findPath("Main Camera/Arm")->activeSelf());

    // Held down, the pointer throws nothing more; the stone reaches the target.
    w.frames(30);
    // Thirty frames are half a second; at 55 or more the stone could cover over 27 m, and the box
    // is only 9.3 m from the muzzle.
    EXPECT_EQ(stones(w).size(), 1u);
    EXPECT_GT(w.scene().findPath("Target")->getComponent<Rigidbody>()->speed(), 0.5f);
}

TEST(StoneLauncher, StrengthFollowsTheStoredLevelAndStep) {
    struct Case {
        int level;
        int step;
        float min, max;
    };
    // At step 0 each level from 1 to 3 adds 10 to both bounds, while level 5 begins again at 55 to
    // 65 and reaches a fixed 110 at step 5. Level 6, level -1 and step 6 have no row.
    for (Case c : {Case{1, 0, 65, 75}, Case{2, 0, 75, 85}, Case{3, 0, 85, 95}, Case{4, 5, 98, 100}, Case{5, 0, 55, 65},
                   Case{5, 4, 98, 100}, Case{5, 5, 110, 110},
                   // out of range: the configured bounds stay
                   Case{6, 0, 1, 2}, Case{-1, 0, 1, 2}, Case{5, 6, 1, 2}}) {
        // Each case needs a world of its own, since the bounds are worked out once at the start
        // from what the store holds then.
        GameWorld w(StoneRange{}, -1, {}, [&](GameWorld& ww) {
            ww.prefs().setInt("stone_level", c.level);
            ww.prefs().setInt("stone_slider_value", c.step);
        });
        w.frames(1);
        auto& launcher = w.find<game::stoneinstantiate>();
        EXPECT_EQ(launcher.minforce, c.min) << c.level << "/" << c.step;
        EXPECT_EQ(launcher.maxforce, c.max) << c.level << "/" << c.step;
    }
    // At level 5, step 5 every stone leaves at exactly 110.
    GameWorld w(StoneRange{}, -1, {}, [](GameWorld& ww) {
        ww.prefs().setInt("stone_level", 5);
        ww.prefs().setInt("stone_slider_value", 5);
    });
    w.frames(1);
    for (int i = 0; i < 3; ++i) {
        w.tap(w.centre());
        // The speed is drawn between the bounds, so with both at 110 there is no spread left. The
        // last entry of the list is the stone just thrown.
        EXPECT_NEAR(stones(w).back()->getComponent<Rigidbody>()->speed(), 110, 1e-3f);
    }
}

TEST(StoneLauncher, OnlyTargetTagsWithinReachAreAimedAt) {
    struct Case {
        std::string tag;
        float distance;
        bool throws;
    };
    // The last two cases enclose the reach: a face 149 m from the camera is still a target, one at
    // 151 m is not.
    std::vector<Case> cases = {{"Enemy", 10, true},     {"fullobject", 10, true}, {"Ammo", 10, true},
                               {"Low", 10, true},       {"Robot", 10, true},      {"Finish", 10, false},
                               {"Untagged", 10, false}, {"Player", 10, false},    {"Enemy", 149, true},
                               {"Enemy", 151, false}};
    for (const Case& c : cases) {
        // The box's front face sits 0.2 before its centre.
        GameWorld w(StoneRange{c.distance + 0.2f, c.tag});
        w.frames(1);
        w.tap(w.centre());
        EXPECT_EQ(stones(w).size(), c.throws ? 1u : 0u) << c.tag << " at " << c.distance;
        // The arm follows the throw: a tap that throws nothing must not show it either.
        EXPECT_EQ(w.scene().findPath("Main Camera/Arm")->activeSelf(), c.throws) << c.tag << " at " << c.distance;
    }
    // The floor carries none of the target tags.
    GameWorld w(StoneRange{});
    w.frames(1);
    // Screen y counts from the bottom, so y = 40 is low in the picture, where the floor lies in
    // front of the camera.
    w.tap({640, 40});
    EXPECT_TRUE(stones(w).empty());
}

TEST(StoneLauncher, ArmHidesAfterTheFirstThrowAndStonesLastEightSeconds) {
    GameWorld w(StoneRange{});
    w.frames(1);
    GameObject* arm = w.scene().findPath("Main Camera/Arm");
    w.tap(w.centre());  // throw at frame 1 of 2
    w.frames(4);        // 0.1 s after the first press
    w.tap(w.centre());
    EXPECT_EQ(stones(w).size(), 2u);
    EXPECT_TRUE(arm->activeSelf());
    // The first throw's timer hides the arm even though the second throw is only 0.2 s old, so a
    // new throw does not prolong the showing.
    w.frames(11);  // 0.3 s after the first throw, 0.2 s after the second
    EXPECT_FALSE(arm->activeSelf());
    // The stones are now 7.6 s and 7.5 s old, so both must remain. Another 0.5 s makes them 8.1 s
    // and 8.0 s, and both must be gone.
    w.seconds(7.3f);
    EXPECT_EQ(stones(w).size(), 2u);
    w.seconds(0.5f);
    EXPECT_TRUE(stones(w).empty());
}

TEST(StoneLauncher, InactiveLauncherIgnoresTaps) {
    GameWorld w(StoneRange{});
    w.frames(1);
    // The launcher is switched off after it has started, and the tap is the one that throws in the
    // other tests, so only the inactive object can explain the missing stone.
    w.find<game::stoneinstantiate>().gameObject().setActive(false);
    w.tap(w.centre());
    EXPECT_TRUE(stones(w).empty());
}

// A stone flying at a wall tagged `tag`, carrying STONE_COLLISION with a blood mark.
struct StoneAtWall {
    const char* tag;
    void operator()(Scene& s) const {
        GameObject& mark = s.templates().createObject("BloodMark");
        GameObject& stone = pieces::projectile(s);
        // The component goes onto the template before the copy is made, because the copy takes its
        // components from the template as it is at that moment.
        stone.addComponent<game::STONE_COLLISION>().blood_template = &mark;
        pieces::box(s, {0, 1, 3}, tag, 50, "Struck", {2, 2, 0.4f});
        GameObject& thrown = s.instantiate(stone, Vec3{0, 1, 0});
        // At 20 m/s the 2.8 m to the wall's face take about 0.14 s, well inside the half second
        // the test runs.
        thrown.getComponent<Rigidbody>()->setVelocity({0, 0, 20});
    }
};

TEST(StoneCollision, LeavesABloodMarkStuckToRobotsOnly) {
    for (const char* tag : {"Robot", "Enemy"}) {
        GameWorld w(StoneAtWall{tag});
        w.seconds(0.5f);
        GameObject* struck = w.scene().findPath("Struck");
        GameObject* mark = w.named("BloodMark");
        if (std::string(tag) == "Robot") {
            ASSERT_NE(mark, nullptr);
            // As a child of the struck box, the mark moves along with it when the stone pushes it
            // away.
            EXPECT_EQ(mark->transform().parent(), struck);
            // At the contact point on the struck face.
            EXPECT_NEAR(mark->transform().position().z, 2.8f, 0.15f);
            EXPECT_EQ(w.count("BloodMark"), 1);
        } else {
            EXPECT_EQ(mark, nullptr) << tag;
        }
    }
}

TEST(AutomaticStoneThrower, ThrowsAlongTheMuzzleFromAFifthOfASecondThenEveryTwo) {
    GameWorld w([](Scene& s) {
        GameObject& muzzle = s.createObject("Muzzle");
        // A turn of 90 degrees about y takes the forward direction from +z to +x, so a thrower
        // that ignored the muzzle's rotation would fail the check on x.
        muzzle.transform().setPositionAndRotation({0, 5, 0}, Quat::euler(0, 90, 0));  // facing +x
        auto& t = s.createObject("Thrower").addComponent<game::start_stone_instantiate>();
        t.projectile = &pieces::projectile(s);
        t.endgun = &muzzle;
        t.minforce = 10;
        t.maxforce = 12;
    });
    w.seconds(0.15f);
    EXPECT_EQ(w.count("Stone"), 0);
    w.seconds(0.1f);
    ASSERT_EQ(w.count("Stone"), 1);
    Vec3 v = w.named("Stone")->getComponent<Rigidbody>()->velocity();
    EXPECT_NEAR(v.normalized().x, 1, 1e-3f);
    EXPECT_GE(v.length(), 10 - 1e-3f);
    EXPECT_LE(v.length(), 12 + 1e-3f);
    w.seconds(2);
    EXPECT_EQ(w.count("Stone"), 2);
    // At 8.75 s there have been five throws, at 0.2, 2.2, 4.2, 6.2 and 8.2 s. The first stone went
    // at 8.2 s, which leaves four.
    w.seconds(6.5f);  // the first is gone 8 s after its throw
    EXPECT_EQ(w.count("Stone"), 4);
}

TEST(KeyboardRagdollThrower, NextRagdollSkipsLockedOnes) {
    struct Case {
        int police, zombie;
        std::vector<int> sequence;  // ragdoll_number after each E
    };
    // Ragdoll 0 is free, police_reward opens 1 and zombie_reward opens 2, each with the value 1.
    // With 0/1 the presses give 2, 0, 2. A value other than 0 or 1 stops the walk where it is:
    // with 1/3 the first E reaches 1 and the second stays there.
    for (const Case& c : {Case{0, 1, {2, 0, 2}}, Case{1, 1, {1, 2, 0}}, Case{1, 0, {1, 0, 1}}, Case{0, 0, {0, 0}},
                          Case{2, 1, {0, 0}}, Case{1, 3, {1, 1}}}) {
        GameWorld w([&](Scene& s) {
            auto& r = s.createObject("Thrower").addComponent<game::instantiaterock>();
            r.police_reward = c.police;
            r.zombie_reward = c.zombie;
        });
        w.frames(1);
        auto& r = w.find<game::instantiaterock>();
        for (size_t i = 0; i < c.sequence.size(); ++i) {
            w.engine.input().keyChanged(Key::E, true);
            w.frames(1);
            // The key is released for a frame so that the next round counts as a new press.
            w.engine.input().keyChanged(Key::E, false);
            w.frames(1);
            EXPECT_EQ(r.ragdoll_number, c.sequence[i]) << c.police << "/" << c.zombie << " step " << i;
        }
    }
}

TEST(KeyboardRagdollThrower, FThrowsACopyAndKeepsItForTheNextThrow) {
    GameWorld w([](Scene& s) {
        GameObject& muzzle = s.createObject("Muzzle");
        muzzle.transform().setPosition({0, 2, 0});
        GameObject& doll = s.templates().createObject("Doll");
        GameObject& part = s.templates().createObject("Part", &doll);
        // Only the child has a body, so after a throw the part flies off while the root stays at
        // the muzzle. The offset between them shows how long a copy has been flying.
        part.addComponent<Rigidbody>().useGravity = false;
        part.addComponent<SphereCollider>();
        auto& r = s.createObject("Thrower").addComponent<game::instantiaterock>();
        r.ragdoll.emplace_back(&doll);
        r.endgun = &muzzle;
        r.speed = 7;
    });
    w.frames(1);
    auto& r = w.find<game::instantiaterock>();
    auto press = [&] {
        w.engine.input().keyChanged(Key::F, true);
        w.frames(1);
        w.engine.input().keyChanged(Key::F, false);
        w.frames(1);
    };
    press();
    ASSERT_EQ(w.count("Doll"), 1);
    GameObject* first = w.named("Doll");
    // The throw puts the new copy in the template's place in the list, so the next F copies an
    // object that is already in flight.
    EXPECT_EQ(r.ragdoll[0].get(), first);
    EXPECT_NEAR(first->transform().find("Part")->getComponent<Rigidbody>()->velocity().z, 7, 1e-3f);
    w.seconds(0.5f);
    press();
    // The second copy starts from the first one as it was then: its part flew ahead of the
    // root by some 3.5 m, and both parts have gone on at the same speed since.
    EXPECT_EQ(w.count("Doll"), 2);
    EXPECT_NE(r.ragdoll[0].get(), first);
    Vec3 flown = first->transform().find("Part")->transform().localPosition();
    Vec3 offset = r.ragdoll[0]->transform().find("Part")->transform().localPosition();
    EXPECT_GT(offset.z, 3);
    // Both roots stand still and both parts move at 7, so the offsets stay equal. A second copy
    // made from the untouched template would have an offset near 0.
    EXPECT_NEAR(offset.z, flown.z, 0.05f);
    bool logged = false;
    for (const auto& line : w.engine.log().lines())
        if (line.text == "Part") logged = true;
    EXPECT_TRUE(logged);
}

TEST(KeyboardRagdollThrower, AnIndexPastTheListThrowsNothing) {
    // Ragdoll 2 unlocked but only one ragdoll given: E reaches index 2, F finds no slot.
    GameWorld w([](Scene& s) {
        GameObject& muzzle = s.createObject("Muzzle");
        GameObject& doll = s.templates().createObject("Doll");
        doll.addComponent<Rigidbody>().useGravity = false;
        auto& r = s.createObject("Thrower").addComponent<game::instantiaterock>();
        r.ragdoll.emplace_back(&doll);
        r.endgun = &muzzle;
        r.zombie_reward = 1;
    });
    w.frames(1);
    // The order matters: E first moves the number from 0 past the locked 1 to 2, then F tries to
    // throw from a list whose only index is 0.
    for (Key k : {Key::E, Key::F}) {
        w.engine.input().keyChanged(k, true);
        w.frames(1);
        w.engine.input().keyChanged(k, false);
        w.frames(1);
    }
    EXPECT_EQ(w.find<game::instantiaterock>().ragdoll_number, 2);
    EXPECT_EQ(w.count("Doll"), 0);
}

}  // namespace
