#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/effects/ParticleLooks.h"
#include "tests/Harness.h"

using namespace content::looks;

// Every look of the table played in a headless scene: a burst arrives whole (the cap does
// not cut it), a stream stays under the cap, a one-shot look is gone once its play and its
// longest-lived particle are over, and a looping one is still emitting then.
TEST(ParticleLooks, EveryLookPlaysWholeUnderItsCapAndEndsUnlessItLoops) {
    for (size_t i = 0; i < kParticleLooks.size(); ++i) {
        const ParticleLook& look = *kParticleLooks[i];
        SCOPED_TRACE("look " + std::to_string(i));
        eng::ParticleSystem* ps = nullptr;
        Harness h;
        h.open("Look", [&](eng::Scene& s) {
            ps = &s.createObject("Effect").addComponent<eng::ParticleSystem>(settings(look));
        });
        ASSERT_NE(ps, nullptr);
        EXPECT_EQ(ps->particleCount(), look.burst);

        const float end = look.seconds + look.life * (1 + look.spread) + 0.2f;
        int peak = 0;
        for (float t = 0; t < end; t += Harness::kFrame) {
            h.frames(1);
            peak = std::max(peak, ps->particleCount());
        }
        EXPECT_GT(peak, 0);
        EXPECT_LT(peak, look.cap);
        EXPECT_EQ(ps->isAlive(), look.loops);
        if (look.loops) {
            EXPECT_TRUE(ps->isPlaying());
        }
    }
}

// The columns are positional: each must land in its own setting. Scaling a look grows its
// speed, size and emitting radius and nothing else.
TEST(ParticleLooks, EachColumnReachesItsSettingAndScaleGrowsOnlyTheReach) {
    constexpr eng::Color red{1, 0, 0, 1}, blue{0, 0, 1, 0};
    constexpr ParticleLook look{2,    true,  7,          11,    3,  4,    0.5f, 6,    red,
                                blue, -0.2f, Hemisphere, 0.25f, 40, 0.1f, 0.9f, true, 123};
    const eng::ParticleSettings s = settings(look, 2);
    EXPECT_EQ(s.duration, 2);
    EXPECT_TRUE(s.looping);
    EXPECT_EQ(s.burst, 7);
    EXPECT_EQ(s.rate, 11);
    EXPECT_EQ(s.startLifetime, 3);
    EXPECT_EQ(s.startSpeed, 8);
    EXPECT_EQ(s.startSize, 1);
    EXPECT_EQ(s.endSize, 6);
    EXPECT_EQ(s.startColor.r, 1);
    EXPECT_EQ(s.endColor.b, 1);
    EXPECT_EQ(s.gravityModifier, -0.2f);
    EXPECT_EQ(s.shape, eng::ParticleShape::Hemisphere);
    EXPECT_EQ(s.shapeRadius, 0.5f);
    EXPECT_EQ(s.shapeAngle, 40);
    EXPECT_EQ(s.randomness, 0.1f);
    EXPECT_EQ(s.drag, 0.9f);
    EXPECT_TRUE(s.additive);
    EXPECT_EQ(s.maxParticles, 123);
    // What a look does not name keeps the emitter's default.
    EXPECT_TRUE(s.playOnAwake);
    EXPECT_TRUE(s.worldSpace);
}
