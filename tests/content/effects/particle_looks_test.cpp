#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/effects/ParticleLooks.h"
#include "tests/Harness.h"

using namespace content::looks;

// Every look of the table played in a headless scene, started as its owner starts it (a
// look that waits is played; one with its emission off has it turned on, as a gun does
// while it fires): a burst arrives whole (the cap does not cut it), a stream stays under
// the cap, a one-shot look is gone once its play and its longest-lived particle are over,
// and a looping one is still emitting then.
TEST(ParticleLooks, EveryLookPlaysWholeUnderItsCapAndEndsUnlessItLoops) {
    for (size_t i = 0; i < kParticleLooks.size(); ++i) {
        const eng::ParticleSettings& look = *kParticleLooks[i];
        SCOPED_TRACE("look " + std::to_string(i));
        eng::ParticleSystem* ps = nullptr;
        Harness h;
        h.open("Look", [&](eng::Scene& s) { ps = &s.createObject("Effect").addComponent<eng::ParticleSystem>(look); });
        ASSERT_NE(ps, nullptr);
        EXPECT_EQ(ps->particleCount(), look.playOnAwake ? look.burst : 0);
        if (!look.playOnAwake) {
            ps->play();
            EXPECT_EQ(ps->particleCount(), look.burst);
        }
        ps->emissionEnabled = true;

        const float end = look.duration + look.startLifetime * (1 + look.randomness) + 0.2f;
        int peak = 0;
        for (float t = 0; t < end; t += Harness::kFrame) {
            h.frames(1);
            peak = std::max(peak, ps->particleCount());
        }
        EXPECT_GT(peak, 0);
        EXPECT_LT(peak, look.maxParticles);
        EXPECT_EQ(ps->isAlive(), look.looping);
        if (look.looping) {
            EXPECT_TRUE(ps->isPlaying());
        }
    }
}

// A bigger blast throws the same look further and larger: scaling grows its speed, size
// and emitting radius and leaves the rest of the look as it is.
TEST(ParticleLooks, ScalingGrowsOnlySpeedSizeAndReach) {
    const eng::ParticleSettings s = scaled(kFireball, 2);
    EXPECT_FLOAT_EQ(s.startSpeed, 2 * kFireball.startSpeed);
    EXPECT_FLOAT_EQ(s.startSize, 2 * kFireball.startSize);
    EXPECT_FLOAT_EQ(s.shapeRadius, 2 * kFireball.shapeRadius);
    EXPECT_EQ(s.endSize, kFireball.endSize);  // a factor of the birth size: grows with it
    EXPECT_EQ(s.startLifetime, kFireball.startLifetime);
    EXPECT_EQ(s.burst, kFireball.burst);
    EXPECT_EQ(s.duration, kFireball.duration);
    EXPECT_EQ(s.shapeAngle, kFireball.shapeAngle);
    EXPECT_EQ(s.startColor, kFireball.startColor);
}
