#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/services/Log.h"
#include "game/creatures/LookAt.h"
#include "tests/game/GameWorld.h"

namespace {

// A creature facing +z with its head 1.6 m up, an animator and the look-at.
struct Looker {
    explicit Looker(bool withHead = true)
        : world([this, withHead](eng::Scene& s) {
              eng::GameObject& root = s.createObject("Creature");
              eng::GameObject& head = s.createObject("Head", &root);
              head.transform().setLocalPosition({0, 1.6f, 0});
              animator = &root.addComponent<eng::Animator>();
              animator->head = &head;
              look = &root.addComponent<game::LookAt>();
              if (withHead) look->head = &head;
          }) {}
    // The angle between where it looks and straight ahead, about the head.
    float angleFromAhead() const {
        eng::Vec3 d = (look->lookAtPosition - eng::Vec3{0, 1.6f, 0}).normalized();
        return std::acos(std::clamp(eng::dot(d, eng::Vec3{0, 0, 1}), -1.f, 1.f));
    }
    eng::Animator* animator = nullptr;
    game::LookAt* look = nullptr;
    GameWorld world;
};

}  // namespace

TEST(LookAtTest, WithoutAHeadItSaysSoAndSwitchesOff) {
    Looker l(false);
    l.world.frames(2);
    EXPECT_FALSE(l.look->enabled());
    bool said = false;
    for (const auto& line : l.world.engine.log().lines())
        said |= line.level == eng::LogLevel::Error && line.text == "No head transform - LookAt disabled";
    EXPECT_TRUE(said);
    EXPECT_EQ(l.animator->lookAtWeight(), 0.f);
}

// It starts looking 1 m ahead of the head, then swings toward a new target at a full
// turn a second at most, the target brought down to the head's height.
TEST(LookAtTest, SwingsTowardTheTargetAtAFullTurnASecond) {
    Looker l;
    l.world.frames(1);
    EXPECT_LT(eng::distance(l.look->lookAtPosition, {0, 1.6f, 1}), 1e-4f);
    l.look->lookAtTargetPosition = {4, 9, 0};  // right of it, high above
    l.world.frames(1);
    EXPECT_FLOAT_EQ(l.look->lookAtTargetPosition.y, 1.6f);
    EXPECT_NEAR(l.angleFromAhead(), game::LookAt::kTurnRate / 60, 1e-3f);
    EXPECT_NEAR(l.look->lookAtPosition.y, 1.6f, 1e-4f);
    // A quarter turn takes a quarter second (6.28 rad/s, a hair under 2 pi: 16 frames);
    // then it looks right at the target, 4 m off.
    l.world.frames(15);
    EXPECT_NEAR(l.angleFromAhead(), 3.14159f / 2, 1e-3f);
    EXPECT_LT(eng::distance(l.look->lookAtPosition, {4, 1.6f, 0}), 1e-3f);
    EXPECT_LT(eng::distance(l.animator->lookAtPosition(), l.look->lookAtPosition), 1e-5f);
}

// The weight eases in over `lookAtHeatTime` and out over `lookAtCoolTime`, and the
// animator gets it with the fixed shares of body, head and eyes.
TEST(LookAtTest, TheWeightEasesInAndOutOverItsTimes) {
    Looker l;
    l.look->lookAtCoolTime = 0.2f;
    l.look->lookAtHeatTime = 0.4f;
    l.world.frames(12);  // 0.2 s
    EXPECT_NEAR(l.look->lookAtWeight, 0.5f, 1e-3f);
    l.world.frames(12);
    EXPECT_FLOAT_EQ(l.look->lookAtWeight, 1);
    EXPECT_FLOAT_EQ(l.animator->lookAtWeight(), 1);
    l.look->looking = false;
    l.world.frames(6);
    EXPECT_NEAR(l.look->lookAtWeight, 0.5f, 1e-3f);
    l.world.frames(6);
    EXPECT_NEAR(l.look->lookAtWeight, 0, 1e-6f);
    EXPECT_NEAR(l.animator->lookAtWeight(), 0, 1e-6f);
}

TEST(LookAtTest, RotateTowardsTurnsByAtMostTheAngleAndTakesTheTargetsLength) {
    struct Case {
        eng::Vec3 from, to;
        float max;
        eng::Vec3 want;
    };
    const Case cases[] = {
        {{0, 0, 1}, {2, 0, 0}, 10, {2, 0, 0}},                        // within reach: the target
        {{0, 0, 1}, {3, 0, 0}, 3.14159f / 4, {2.1213f, 0, 2.1213f}},  // half way, at the target's length
        {{0, 0, 2}, {0, 0, -1}, 3.14159f / 2, {1, 0, 0}},             // opposite: turns about up
        {{0, 0, 0}, {0, 1, 0}, 0.1f, {0, 1, 0}},                      // no direction to turn from
    };
    for (const Case& c : cases) {
        eng::Vec3 got = game::rotateTowards(c.from, c.to, c.max);
        EXPECT_NEAR(eng::distance(got, c.want), 0, 1e-3f)
            << got.x << " " << got.y << " " << got.z << " from " << c.from.x << " " << c.from.z;
    }
}
