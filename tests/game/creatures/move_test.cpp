#include "game/creatures/Move.h"

#include <gtest/gtest.h>

#include "content/characters/AnimatedCreature.h"
#include "content/characters/Clips.h"
#include "content/characters/Looks.h"
#include "engine/anim/Animation.h"
#include "tests/game/GameWorld.h"

namespace {

enum class Clips { All, WithoutDeadAway, None };

// The key-driven troll standing at the origin facing +z, with every humanoid clip, all
// but "dead away", or no clip player at all.
struct Driven {
    explicit Driven(Clips clips = Clips::All)
        : world([this, clips](eng::Scene& s) {
              pieces::floor(s);
              if (clips == Clips::All) {
                  content::AnimatedCreatureParts c = content::buildAnimatedCreature(s, content::looks::bigTroll());
                  root = c.body.root;
                  anim = c.animation;
                  move = c.move;
                  return;
              }
              content::HumanoidLook look = content::looks::bigTroll();
              look.kinematic = true;
              root = content::buildHumanoid(s, look).root;
              if (clips == Clips::WithoutDeadAway) {
                  anim = &root->addComponent<eng::Animation>();
                  for (const eng::ClipPtr& clip : content::clips::humanoidClips())
                      if (clip->name != "dead away") anim->addClip(clip);
                  anim->clip = "idle01";
              }
              move = &root->addComponent<game::Move>();
          }) {}
    void hold(eng::Key k) { world.engine.input().keyChanged(k, true); }
    void release(eng::Key k) { world.engine.input().keyChanged(k, false); }
    float z() const { return root->transform().position().z; }
    float yaw() const { return root->transform().eulerAngles().y; }

    eng::GameObject* root = nullptr;
    eng::Animation* anim = nullptr;
    game::Move* move = nullptr;
    GameWorld world;
};

}  // namespace

// Held up, it walks at 5 m/s; after about 170 frames (2.8 s) the build-up passes 250 and
// it runs at 20 m/s.
TEST(MoveTest, HoldingUpWalksThenRuns) {
    Driven d;
    d.world.frames(1);
    d.hold(eng::Key::UpArrow);
    d.world.seconds(2);
    EXPECT_TRUE(d.anim->isPlaying("walk"));
    EXPECT_FALSE(d.anim->isPlaying("run"));
    EXPECT_NEAR(d.z(), 10, 0.2f);
    const float walked = d.z();
    d.world.seconds(1);
    EXPECT_GT(d.move->move, game::Move::kRunFrom);
    EXPECT_TRUE(d.anim->isPlaying("run"));
    // The last 10 frames at running pace.
    const float before = d.z();
    d.world.frames(10);
    EXPECT_NEAR((d.z() - before) * 6, 20, 0.1f);
    EXPECT_GT(d.z() - walked, 9) << "a walk would have gone under 6 m";
}

// Let go while running: idle over half a second and a 40-frame glide, each step shorter
// than the last; let go while walking: it stops at once.
TEST(MoveTest, LettingGoGlidesOutOfARunButNotOutOfAWalk) {
    for (bool running : {true, false}) {
        SCOPED_TRACE(running ? "running" : "walking");
        Driven d;
        d.world.frames(1);
        d.hold(eng::Key::UpArrow);
        d.world.seconds(running ? 3.2f : 1);
        d.release(eng::Key::UpArrow);
        int gliding = 0;
        float last = d.z(), lastStep = 1e9f;
        for (int i = 0; i < 60; ++i) {
            d.world.frames(1);
            const float step = d.z() - last;
            last = d.z();
            if (step <= 0) continue;
            ++gliding;
            EXPECT_LT(step, lastStep);
            lastStep = step;
        }
        EXPECT_EQ(d.move->move, game::Move::kStartMove);
        EXPECT_FALSE(d.move->stop);
        if (running) {
            EXPECT_EQ(gliding, 40);
            EXPECT_NEAR(d.anim->weight("idle01"), 1, 1e-3f);
        } else {
            EXPECT_EQ(gliding, 0);
        }
        EXPECT_TRUE(d.anim->isPlaying("idle01"));
    }
}

// The keys play their clips, back to idle after those that are not death poses; the
// arrows turn it at 100 degrees a second.
TEST(MoveTest, KeysPlayTheirClipsAndArrowsTurn) {
    struct Case {
        eng::Key key;
        const char* clip;
        bool backToIdle;
    };
    const Case cases[] = {{eng::Key::Q, "attack01", true}, {eng::Key::X, "dead", false}, {eng::Key::D, "idle02", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        Driven d;
        d.world.frames(1);
        d.hold(c.key);
        d.world.frames(1);
        d.release(c.key);
        d.world.frames(20);
        EXPECT_TRUE(d.anim->isPlaying(c.clip));
        d.world.seconds(6);
        EXPECT_EQ(d.anim->isPlaying("idle01"), c.backToIdle);
    }
    Driven d;
    d.world.frames(1);
    d.hold(eng::Key::RightArrow);
    d.world.frames(27);  // 45 degrees at 100 a second
    EXPECT_NEAR(d.yaw(), 45, 0.5f);
}

// A held key whose clip the creature lacks ends the frame's handling there: holding C
// without "dead away", neither a later key's clip (Q) nor the arrows do anything, though
// up still walks, being handled first. Without a clip player it only walks and turns.
TEST(MoveTest, AMissingClipStopsTheFrameAndNoClipPlayerOnlyWalks) {
    Driven d(Clips::WithoutDeadAway);
    d.world.frames(1);
    ASSERT_FALSE(d.move->CheckAniClip("dead away"));
    for (eng::Key k : {eng::Key::C, eng::Key::Q, eng::Key::LeftArrow, eng::Key::UpArrow}) d.hold(k);
    d.world.frames(30);
    EXPECT_FALSE(d.anim->isPlaying("attack01"));
    EXPECT_NEAR(d.yaw(), 0, 1e-3f);
    EXPECT_GT(d.z(), 2);
    d.release(eng::Key::C);
    d.world.frames(30);
    EXPECT_TRUE(d.anim->isPlaying("attack01"));
    EXPECT_GT(std::abs(d.yaw()), 40) << "the arrows turn it again";

    Driven bare(Clips::None);
    bare.world.frames(1);
    EXPECT_FALSE(bare.move->hasAniComp);
    bare.hold(eng::Key::UpArrow);
    bare.hold(eng::Key::LeftArrow);
    bare.hold(eng::Key::C);
    bare.world.seconds(1);
    EXPECT_NEAR(bare.root->transform().position().length(), 5 * 0.92f, 0.6f) << "5 m/s on a turning path";
    EXPECT_NEAR(bare.yaw(), 260, 1) << "-100 degrees, read as 0..360";
}
