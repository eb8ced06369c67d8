#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterJoint.h"
#include "game/ragdolls/StrikeSpeed.h"
#include "game/ragdolls/head_lost.h"
#include "game/ragdolls/magnitude_gore.h"
#include "tests/game/GameWorld.h"
#include "tests/game/ragdolls/RagdollPieces.h"

using namespace eng;

namespace {

// A small gore ragdoll: a torso with the gore component, the rig's head on a joint, the
// loose head (inactive, on its own joint), the neck blood, the two sounds and the burst
// template. Floating without gravity, so only the thrown stones move it.
template <class Gore>
struct GoreRagdoll {
    static Gore& build(Scene& s, Vec3 at = {0, 1, 0}) {
        GameObject& root = s.createObject("Rig");
        root.transform().setPosition(at);
        GameObject& torso = s.createObject("Torso", &root);
        torso.setTag("Enemy");
        auto& body = torso.addComponent<Rigidbody>();
        body.mass = 10;
        body.useGravity = false;
        torso.addComponent<BoxCollider>().size = {0.5f, 0.8f, 0.3f};
        auto& spine = torso.addComponent<AudioSource>();
        spine.playOnAwake = false;

        GameObject& head = s.createObject("Head", &torso);
        head.transform().setLocalPosition({0, 0.6f, 0});
        head.addComponent<Rigidbody>().useGravity = false;
        head.addComponent<SphereCollider>().radius = 0.12f;
        head.addComponent<CharacterJoint>().connectedBody = &body;

        GameObject& loose = s.createObject("LooseHead", &torso);
        loose.transform().setLocalPosition({0, 0.6f, 0});
        loose.addComponent<Rigidbody>().useGravity = false;
        loose.addComponent<SphereCollider>().radius = 0.12f;
        auto& joint = loose.addComponent<CharacterJoint>();
        joint.connectedBody = &body;
        loose.setActive(false);

        GameObject& neck = s.createObject("Neck", &torso);
        neck.transform().setLocalPosition({0, 0.45f, 0});
        auto& decap = neck.addComponent<AudioSource>();
        auto clip = std::make_shared<AudioClip>();
        clip->name = "decapitation";
        clip->samples.assign(4410, 0.f);
        decap.clip = clip;
        decap.playOnAwake = true;
        decap.setEnabled(false);
        GameObject& blood = s.createObject("NeckBlood", &neck);
        blood.setActive(false);

        GameObject& burst = s.templates().createObject("SuperBlood");

        auto& g = torso.addComponent<Gore>();
        g.head_one = &head;
        g.head_two = &loose;
        g.head_two_joint = &joint;
        g.body_particles = &blood;
        g.super_blood_template = &burst;
        g.full_body_ragdoll = &root;
        g.spine_audio = &spine;
        g.head_decap_audio = &decap;
        return g;
    }
};

// Sets the whole small ragdoll moving (the torso drags its jointed head along).
void setSpeed(Component& gore, Vec3 v) {
    for (Rigidbody* rb : gore.gameObject().getComponentsInChildren<Rigidbody>()) rb->setVelocity(v);
}

// A stone 1.5 m in front of the torso, thrown at it at `speed`. Gore reads the stone's
// speed after the contact is solved; this one is so heavy that it keeps nearly all of it
// (1000 kg on the 12 kg rig keeps 99 %), so the thrown speed is the speed that counts.
constexpr float kHeavyStone = 1000;
GameObject& stoneAt(Scene& s, float speed, const char* tag = "Untagged", Vec3 target = {0, 1, 0},
                    float mass = kHeavyStone) {
    GameObject& stone = pieces::ball(s, target + Vec3{0, 0, -1.5f}, {0, 0, speed}, 0.1f, mass);
    stone.setTag(tag);
    return stone;
}

void throwStone(GameWorld& w, float speed, const char* tag = "Untagged") {
    // Stones thrown later are built into the running scene; they wake at once.
    GameObject& stone = pieces::ball(w.scene(), {0, 1, -1.5f}, {0, 0, speed}, 0.1f, kHeavyStone);
    stone.setTag(tag);
}

bool headOff(Scene& s) {
    GameObject* head = s.findPath("Rig/Torso/Head");
    return head && !head->activeSelf();
}

int copiesOf(Scene& s, const char* name) {
    int n = 0;
    for (const auto& o : s.objects())
        if (o->name() == name && !o->destroying()) ++n;
    return n;
}

}  // namespace

TEST(HeadLostTest, HitAboveThresholdTakesTheHeadOffOnceAndForAll) {
    GameWorld w([](Scene& s) {
        GoreRagdoll<game::head_lost>::build(s);
        stoneAt(s, 5);
    });
    auto& g = w.find<game::head_lost>();
    w.frames(1);
    EXPECT_FLOAT_EQ(g.mag, game::head_lost::kHeadOffSpeed);
    EXPECT_FLOAT_EQ(g.mag_explode_body, 30);
    ASSERT_TRUE(w.until([&] { return g.is_dead; }, 120));
    const double offAt = w.engine.time().frameTime();

    GameObject& loose = *g.head_two;
    EXPECT_TRUE(headOff(w.scene()));
    EXPECT_TRUE(loose.activeSelf());
    EXPECT_EQ(loose.transform().parent(), nullptr);  // a root object now
    EXPECT_NEAR(loose.transform().position().y, 1.6f, 0.05f);
    EXPECT_FALSE(g.head_two_joint);  // removed at once
    EXPECT_FALSE(g.spine_audio->enabled());
    EXPECT_TRUE(g.head_decap_audio->enabled());
    EXPECT_EQ(w.plays("decapitation"), 1);
    EXPECT_TRUE(g.body_particles->activeSelf());

    // Dead: a hard hit later does nothing more; the loose head goes 9.8 s after it came off.
    w.frames(30);
    throwStone(w, 40);
    w.seconds(1);
    EXPECT_TRUE(w.scene().findPath("Rig"));
    EXPECT_EQ(copiesOf(w.scene(), "SuperBlood"), 0);
    Handle<GameObject> looseHandle(loose);
    w.until([&] { return w.engine.time().frameTime() - offAt > 9.7; }, 1200);
    EXPECT_TRUE(looseHandle);
    w.seconds(0.15f);
    EXPECT_FALSE(looseHandle);
}

TEST(HeadLostTest, BelowThresholdNothingAndHardHitBurstsAtTheStone) {
    {
        GameWorld w([](Scene& s) {
            GoreRagdoll<game::head_lost>::build(s);
            stoneAt(s, 3.5f);
        });
        w.seconds(1.5f);
        EXPECT_FALSE(w.find<game::head_lost>().is_dead);
        EXPECT_FALSE(headOff(w.scene()));
    }
    {
        GameWorld w([](Scene& s) {
            GoreRagdoll<game::head_lost>::build(s);
            stoneAt(s, 40);
        });
        // The torso as the last step before the burst left it (the burst removes it at once).
        Vec3 torsoThen;
        ASSERT_TRUE(w.until(
            [&] {
                if (GameObject* torso = w.scene().findPath("Rig/Torso")) torsoThen = torso->transform().position();
                return copiesOf(w.scene(), "SuperBlood") > 0;
            },
            60));
        // A frame holds at most one physics step: the stone is where it was at the burst.
        const Vec3 stoneThen = w.named("Stone")->transform().position();
        w.frames(1);
        EXPECT_EQ(w.scene().findPath("Rig"), nullptr);  // the whole ragdoll is gone
        EXPECT_EQ(copiesOf(w.scene(), "SuperBlood"), 1);
        GameObject* burst = w.scene().find("SuperBlood");
        ASSERT_TRUE(burst);
        // Where the stone was, not the torso.
        EXPECT_NEAR(distance(burst->transform().position(), stoneThen), 0, 1e-3f);
        EXPECT_GT(distance(burst->transform().position(), torsoThen), 0.1f);
        EXPECT_EQ(w.plays("decapitation"), 0);  // no head-off first
    }
}

TEST(HeadLostTest, ItIsTheStonesSpeedAfterTheContactThatCounts) {
    // A 0.5 kg stone at 40 m/s into the 12 kg rig: it struck at burst speed but leaves the
    // contact slower than the head-off speed, so nothing happens; the same throw at
    // 1000 kg bursts it.
    struct Case {
        float mass;
        bool burst;
    };
    for (Case c : {Case{0.5f, false}, Case{kHeavyStone, true}}) {
        GameWorld w([c](Scene& s) {
            GoreRagdoll<game::head_lost>::build(s);
            stoneAt(s, 40, "Untagged", {0, 1, 0}, c.mass);
        });
        w.seconds(1.5f);
        EXPECT_EQ(copiesOf(w.scene(), "SuperBlood") > 0, c.burst) << c.mass;
        EXPECT_EQ(w.scene().findPath("Rig") == nullptr, c.burst) << c.mass;
        EXPECT_FALSE(headOff(w.scene())) << c.mass;
    }
}

TEST(StrikeSpeedTest, IsTheSpeedTheStrikersOwnMomentumGivesItAndTheLimbTogether) {
    struct Case {
        const char* what;
        Vec3 striker;  // after the step
        float strikerMass;
        Vec3 limb;  // after the step
        float limbMass;
        Vec3 impact;  // striker minus limb, before the solver
        float expected;
    };
    const Case cases[] = {
        // A 0.5 kg stone at 60 into a 14.5 kg chest at rest: whatever speed the solver
        // left on the stone (10, or 1), it counts as 60 * 0.5 / 15.
        {"stone left fast", {0, 0, 10}, 0.5f, {0, 0, 1.724f}, 14.5f, {0, 0, 60}, 2},
        {"stone left slow", {0, 0, 1}, 0.5f, {0, 0, 2.034f}, 14.5f, {0, 0, 60}, 2},
        {"twice the throw", {0, 0, 2}, 0.5f, {0, 0, 4.069f}, 14.5f, {0, 0, 120}, 4},
        {"a heavy body keeps its speed", {0, 0, 39}, 1000, {0, 0, 39}, 10, {0, 0, 39.39f}, 39},
        // A leg flung into a pig at rest: the pig brought nothing to the hit.
        {"a body at rest", {0, 0, 10}, 20, {0, 0, 10}, 6, {0, 0, -43.3f}, 0},
        {"a kinematic striker", {0, 8, 0}, 0, {0, 0, -3}, 10, {0, 8, 3}, 8},
        {"a kinematic limb", {0, 0, -4}, 0.5f, {0, 0, 0}, 0, {0, 0, 30}, 4},
    };
    for (const Case& c : cases) {
        game::StrikeInput in;
        in.strikerVelocity = c.striker;
        in.strikerMass = c.strikerMass;
        in.limbVelocity = c.limb;
        in.limbMass = c.limbMass;
        in.relativeVelocity = c.impact;
        EXPECT_NEAR(game::strikeSpeed(in), c.expected, 0.01f) << c.what;
    }
}

TEST(HeadLostTest, SceneAtBuildIndexThreeUsesLowerThresholds) {
    struct Case {
        float speed;
        bool headOff, burst;
    };
    for (Case c : {Case{2.3f, true, false}, Case{10.5f, false, true}, Case{1.5f, false, false}}) {
        GameWorld w(
            [c](Scene& s) {
                GoreRagdoll<game::head_lost>::build(s);
                stoneAt(s, c.speed);
            },
            3);
        w.frames(1);
        EXPECT_FLOAT_EQ(w.find<game::head_lost>().mag, 2) << c.speed;
        w.seconds(1.5f);
        EXPECT_EQ(copiesOf(w.scene(), "SuperBlood") > 0, c.burst) << c.speed;
        if (!c.burst) {
            EXPECT_EQ(headOff(w.scene()), c.headOff) << c.speed;
        }
    }
}

TEST(HeadLostTest, RobotsNeverCauseGore) {
    GameWorld w([](Scene& s) {
        GoreRagdoll<game::head_lost>::build(s);
        stoneAt(s, 30, "Robot");
    });
    w.seconds(1.5f);
    EXPECT_FALSE(w.find<game::head_lost>().is_dead);
    EXPECT_TRUE(w.scene().findPath("Rig"));
}

TEST(HeadLostTest, ExplodeRagdollBurstsOnceAtItsOwnPosition) {
    GameWorld w([](Scene& s) { GoreRagdoll<game::head_lost>::build(s, {2, 1, 3}); });
    w.frames(1);
    auto& g = w.find<game::head_lost>();
    g.Explode_ragdoll();
    g.Explode_ragdoll();  // finds is_dead
    EXPECT_EQ(copiesOf(w.scene(), "SuperBlood"), 1);
    EXPECT_FLOAT_EQ(g.mag_explode_body, 30);  // unchanged by this burst
    GameObject* burst = w.scene().find("SuperBlood");
    ASSERT_TRUE(burst);
    EXPECT_NEAR(distance(burst->transform().position(), {2, 1, 3}), 0, 1e-3f);
    w.frames(1);
    EXPECT_EQ(w.scene().findPath("Rig"), nullptr);
}

TEST(HeadLostTest, RagdollCreatedMovingReactsWhenItStarts) {
    struct Case {
        float speed;
        bool headOff, burst;
    };
    for (Case c : {Case{5, true, false}, Case{31, true, true}, Case{2, false, false}}) {
        GameWorld w([c](Scene& s) {
            game::head_lost& g = GoreRagdoll<game::head_lost>::build(s);
            setSpeed(g, {c.speed, 0, 0});
        });
        w.frames(1);
        EXPECT_EQ(w.plays("decapitation"), c.headOff ? 1 : 0) << c.speed;
        EXPECT_EQ(copiesOf(w.scene(), "SuperBlood"), c.burst ? 1 : 0) << c.speed;
    }
}

TEST(HeadLostTest, MissingReferenceStopsTheHeadOffAtItsStep) {
    // Without a loose head the rig's head still goes and the spine falls silent, but the
    // steps from the loose head on are not reached, and nothing fails.
    GameWorld w([](Scene& s) {
        game::head_lost& g = GoreRagdoll<game::head_lost>::build(s);
        g.head_two.reset();
        stoneAt(s, 5);
    });
    w.seconds(1.5f);
    auto& g = w.find<game::head_lost>();
    EXPECT_TRUE(headOff(w.scene()));
    EXPECT_FALSE(g.spine_audio->enabled());
    EXPECT_FALSE(g.body_particles->activeSelf());
    EXPECT_FALSE(g.is_dead);
}

TEST(MagnitudeGoreTest, ItsOwnSpeedTakesTheHeadOffAndStaysOpenToMoreHits) {
    GameWorld w([](Scene& s) { GoreRagdoll<game::magnitude_gore>::build(s); });
    auto& g = w.find<game::magnitude_gore>();
    w.frames(1);
    EXPECT_FLOAT_EQ(g.mag, 18);
    EXPECT_FLOAT_EQ(g.mag_explode_body, 22);
    setSpeed(g, {19, 0, 0});
    w.frames(2);
    EXPECT_TRUE(headOff(w.scene()));
    EXPECT_TRUE(g.head_two->activeSelf());
    EXPECT_FALSE(g.is_dead);
    EXPECT_EQ(copiesOf(w.scene(), "SuperBlood"), 0);

    // Still open: faster still, it bursts at its own position.
    setSpeed(g, {23, 0, 0});
    w.frames(2);
    EXPECT_EQ(copiesOf(w.scene(), "SuperBlood"), 1);
    EXPECT_EQ(w.scene().findPath("Rig"), nullptr);
}

TEST(MagnitudeGoreTest, ToleratesMissingPartsButNeedsTheSpineSound) {
    GameWorld w([](Scene& s) {
        auto& g = GoreRagdoll<game::magnitude_gore>::build(s);
        g.head_two.reset();
        g.head_two_joint.reset();
        g.head_decap_audio.reset();
    });
    auto& g = w.find<game::magnitude_gore>();
    w.frames(1);
    setSpeed(g, {19, 0, 0});
    w.frames(1);
    EXPECT_TRUE(headOff(w.scene()));
    EXPECT_TRUE(g.body_particles->activeSelf());

    GameWorld w2([](Scene& s) { GoreRagdoll<game::magnitude_gore>::build(s).spine_audio.reset(); });
    auto& g2 = w2.find<game::magnitude_gore>();
    w2.frames(1);
    setSpeed(g2, {19, 0, 0});
    w2.frames(1);
    EXPECT_TRUE(headOff(w2.scene()));               // step 1 ran
    EXPECT_FALSE(g2.body_particles->activeSelf());  // stopped at the missing spine sound
}
