#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/MathUtil.h"
#include "tests/Harness.h"

using namespace eng;

namespace {

// An engine with the animation system, then one scene built by `builder`, stepped at
// 1/60 s. The system comes first, as the platform installs it: players sign in with it
// when they are enabled.
class TestScene : public Harness {
public:
    explicit TestScene(SceneBuilder builder) : Harness([](Engine& e) { installAnimation(e); }) {
        open("test", std::move(builder));
    }
};

// A two-bone rig: "Arm" below the root, rest-turned 10 degrees about y so that a
// lost rest pose shows, and a clip per case.
struct Rig {
    GameObject* root = nullptr;
    GameObject* arm = nullptr;
    Animation* anim = nullptr;
};

ClipPtr swing(const char* name, float degrees, float length, WrapMode wrap) {
    return ClipBuilder(name, length, wrap).key("Arm", 0, {0, 0, 0}).key("Arm", length, {degrees, 0, 0}).build();
}

Rig makeRig(Scene& s) {
    Rig r;
    r.root = &s.createObject("Root");
    r.arm = &s.createObject("Arm", r.root);
    r.arm->transform().setLocalRotation(Quat::euler(0, 10, 0));
    r.arm->transform().setLocalPosition({0, 1, 0});
    r.anim = &r.root->addComponent<Animation>();
    r.anim->addClip(swing("swing", 90, 1, WrapMode::Loop));
    r.anim->addClip(swing("hold", 60, 0.5f, WrapMode::ClampForever));
    r.anim->addClip(swing("once", 30, 0.5f, WrapMode::Once));
    r.anim->addClip(ClipBuilder("still", 1).key("Arm", 0, {0, 0, 0}).build());
    return r;
}

// The arm's turn about x relative to its rest pose, degrees.
float armPitch(const Rig& r) {
    Quat rest = Quat::euler(0, 10, 0);
    Quat offset = rest.inverse() * r.arm->transform().localRotation();
    return angle(Quat::identity(), offset);
}

class ClipPlayerTest : public ::testing::Test {
protected:
    ClipPlayerTest() : t([this](Scene& s) { rig = makeRig(s); }) {}
    Rig rig;
    TestScene t;
};

}  // namespace

TEST(ClipTest, SamplesBetweenKeysAndClampsOutside) {
    auto c = ClipBuilder("c", 2).key("A", 0, {0, 0, 0}, {0, 0, 0}).key("A", 2, {90, 0, 0}, {0, 2, 0}).build();
    const BoneCurve* curve = c->curve("A");
    ASSERT_NE(curve, nullptr);
    EXPECT_NEAR(angle(Quat::identity(), curve->rotationAt(1)), 45, 0.5f);
    EXPECT_NEAR(curve->positionAt(1).y, 1, 1e-4f);
    EXPECT_NEAR(curve->positionAt(-1).y, 0, 1e-6f);
    EXPECT_NEAR(curve->positionAt(5).y, 2, 1e-6f);
    EXPECT_EQ(c->curve("B"), nullptr);
}

TEST_F(ClipPlayerTest, PlayPosesBonesFromTheirRestPoseEachFrame) {
    ASSERT_TRUE(rig.anim->play("swing"));
    t.frames(30);  // half a second into a 1 s swing to 90
    EXPECT_NEAR(armPitch(rig), 45, 2.f);
    // The rest turn about y survives: the clip is an offset, not an absolute pose.
    Vec3 side = rig.arm->transform().localRotation() * Vec3::right();
    EXPECT_NEAR(side.z, -std::sin(10 * kDegToRad), 0.02f);
    EXPECT_TRUE(rig.anim->isPlaying("swing"));
    EXPECT_FALSE(rig.anim->isPlaying("hold"));
    EXPECT_FALSE(rig.anim->play("no such clip"));
}

TEST_F(ClipPlayerTest, CrossFadeBlendsWeightsOverTheFadeTime) {
    rig.anim->play("still");
    t.frames(1);
    rig.anim->crossFade("hold", 0.5f);
    t.frames(15);  // a quarter second: halfway through the fade
    EXPECT_NEAR(rig.anim->weight("hold"), 0.5f, 0.05f);
    EXPECT_NEAR(rig.anim->weight("still"), 0.5f, 0.05f);
    t.frames(30);
    EXPECT_FLOAT_EQ(rig.anim->weight("hold"), 1.f);
    EXPECT_FALSE(rig.anim->isPlaying("still"));  // faded out clips stop
    EXPECT_NEAR(armPitch(rig), 60, 1.f);
}

TEST_F(ClipPlayerTest, CrossFadeToAClipAlreadyFadingInKeepsItsTime) {
    rig.anim->crossFade("swing", 0.3f);
    t.frames(20);
    float before = rig.anim->time("swing");
    rig.anim->crossFade("swing", 0.3f);  // asked again every frame, as locomotion does
    t.frames(1);
    EXPECT_GT(rig.anim->time("swing"), before);
}

TEST_F(ClipPlayerTest, QueuedClipStartsWhenTheOnceClipEnds) {
    rig.anim->play("once");
    rig.anim->playQueued("swing");
    t.frames(15);
    EXPECT_TRUE(rig.anim->isPlaying("once"));
    EXPECT_FALSE(rig.anim->isPlaying("swing"));
    t.frames(20);  // past 0.5 s
    EXPECT_FALSE(rig.anim->isPlaying("once"));
    EXPECT_TRUE(rig.anim->isPlaying("swing"));
}

TEST_F(ClipPlayerTest, QueueBehindALoopWaitsAndClampForeverHolds) {
    rig.anim->play("swing");
    rig.anim->playQueued("once");
    t.frames(120);
    EXPECT_TRUE(rig.anim->isPlaying("swing"));
    EXPECT_FALSE(rig.anim->isPlaying("once"));

    rig.anim->play("hold");
    t.frames(120);
    EXPECT_TRUE(rig.anim->isPlaying("hold"));
    EXPECT_NEAR(armPitch(rig), 60, 1.f);
}

TEST_F(ClipPlayerTest, DisabledPlayerLeavesBonesWhereTheyAre) {
    rig.anim->play("swing");
    t.frames(15);
    Quat pose = rig.arm->transform().localRotation();
    rig.anim->setEnabled(false);
    t.frames(30);
    EXPECT_LT(angle(pose, rig.arm->transform().localRotation()), 1e-3f);
}

TEST_F(ClipPlayerTest, CopyDrivesItsOwnBonesFromTheOriginalRestPose) {
    rig.anim->play("hold");
    t.frames(60);  // the original now holds its arm at 60 degrees
    GameObject& copy = t.scene().instantiate(*rig.root, Vec3{3, 0, 0});
    auto* copyAnim = copy.getComponent<Animation>();
    ASSERT_NE(copyAnim, nullptr);
    copyAnim->play("still");
    t.frames(2);
    GameObject* copyArm = copy.transform().find("Arm");
    ASSERT_NE(copyArm, nullptr);
    // Still = the rest pose, not the posed arm it was copied in.
    EXPECT_LT(angle(Quat::euler(0, 10, 0), copyArm->transform().localRotation()), 0.5f);
    EXPECT_NEAR(armPitch(rig), 60, 1.f);
}

TEST(AnimatorTest, LookAtTurnsTheHeadWithinTheClampAndNeverAccumulates) {
    GameObject* head = nullptr;
    Animator* animator = nullptr;
    TestScene t([&](Scene& s) {
        auto& root = s.createObject("Root");
        head = &s.createObject("Head", &root);
        head->transform().setLocalPosition({0, 1.6f, 0});
        animator = &root.addComponent<Animator>();
        animator->head = head;
    });
    // A target straight to the right: a 90 degree turn, clamped at 0.5 to 90.
    animator->setLookAtPosition({5, 1.6f, 0});
    animator->setLookAtWeight(1, 0, 1, 0, 0.5f);
    for (int i = 0; i < 10; ++i) t.frames(1);
    Vec3 f = head->transform().forward();
    EXPECT_NEAR(f.x, 1, 0.02f);
    // Half the head weight turns half way.
    animator->setLookAtWeight(1, 0, 0.5f, 0, 0);
    t.frames(5);
    f = head->transform().forward();
    EXPECT_NEAR(std::atan2(f.x, f.z) * kRadToDeg, 45, 1.f);
    // Weight 0: back to the pose the clips gave (here the rest pose).
    animator->setLookAtWeight(0);
    t.frames(1);
    EXPECT_NEAR(head->transform().forward().z, 1, 1e-3f);
}

TEST(AnimatorTest, ClampLimitsTheTurn) {
    GameObject* head = nullptr;
    Animator* animator = nullptr;
    TestScene t([&](Scene& s) {
        auto& root = s.createObject("Root");
        head = &s.createObject("Head", &root);
        animator = &root.addComponent<Animator>();
        animator->head = head;
    });
    animator->setLookAtPosition({0, 0, -5});       // straight behind
    animator->setLookAtWeight(1, 0, 1, 0, 0.75f);  // at most 45 degrees
    t.frames(3);
    Vec3 f = head->transform().forward();
    EXPECT_NEAR(std::acos(clamp(f.z, -1.f, 1.f)) * kRadToDeg, 45, 1.f);
}
