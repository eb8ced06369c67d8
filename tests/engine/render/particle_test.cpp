/*
 * Checks a particle component by running it in a small scene and reading back its counts, motion
 * and blended values. Each test builds an Emitter, whose setup fills in the fields before the
 * scene starts, then advances time through the scene and inspects the component through ps.
 * Starting bursts, emit() and clear() must show at once, while rate emission, ageing and motion
 * need scene time. Tests that compare against computed speeds, sizes or colours set randomness to
 * 0.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "tests/engine/render/RenderScene.h"

using namespace eng;

namespace {

// One emitter at the origin; `setup` tunes it before the scene starts.
struct Emitter {
    // Must stay declared before scene: members initialise in declaration order, and the callback
    // given to scene's constructor writes ps. Declared after it, the nullptr initialiser would run
    // last and wipe the pointer.
    ParticleSystem* ps = nullptr;
    RenderScene scene;

    template <class F>
    explicit Emitter(F setup, uint64_t seed = 1)
        : scene(
              [this, setup](Scene& s) {
                  ps = &s.createObject("Effect").addComponent<ParticleSystem>();
                  setup(*ps);
              },
              seed) {}
};

}  // namespace

TEST(ParticleSystem, BurstAndRateOverOnePlay) {
    Emitter e([](ParticleSystem& p) {
        p.duration = 2;
        p.rate = 30;
        p.burst = 10;
        p.startLifetime = 5;
        p.randomness = 0;
    });
    // The burst is there at once, before any frame.
    EXPECT_TRUE(e.ps->isPlaying());
    EXPECT_EQ(e.ps->particleCount(), 10);
    // One second at 30 per second joins the burst of 10; the tolerance of 1 allows for the frame
    // on which the last particle falls due.
    e.scene.seconds(1);
    EXPECT_NEAR(e.ps->particleCount(), 10 + 30, 1);
    // Now at 2.5 s, past the duration of 2: the rate gave 2 * 30 = 60, and with a lifetime of 5 s
    // not even the burst has expired.
    e.scene.seconds(1.5f);
    // Emission ended with the duration; what was emitted lives on.
    EXPECT_FALSE(e.ps->isPlaying());
    EXPECT_TRUE(e.ps->isAlive());
    EXPECT_NEAR(e.ps->particleCount(), 10 + 60, 1);
    // At 7.5 s even a particle born at the last moment, 2 s, is past its end at 7 s.
    e.scene.seconds(5);
    EXPECT_EQ(e.ps->particleCount(), 0);
    EXPECT_FALSE(e.ps->isAlive());
}

TEST(ParticleSystem, LoopingRepeatsTheBurstEachCycle) {
    Emitter e([](ParticleSystem& p) {
        p.duration = 0.5f;
        p.looping = true;
        p.rate = 0;
        p.burst = 4;
        p.startLifetime = 10;
    });
    // Four starts of 4 particles make 16, all still alive with a lifetime of 10 s. The extra 0.1 s
    // keeps frame rounding from deciding whether the fourth burst counts.
    e.scene.seconds(1.6f);  // cycles start at 0, 0.5, 1.0 and 1.5 s
    EXPECT_EQ(e.ps->particleCount(), 16);
    EXPECT_TRUE(e.ps->isPlaying());
}

TEST(ParticleSystem, StopClearEmitAndEmissionSwitch) {
    Emitter e([](ParticleSystem& p) {
        p.looping = true;
        p.rate = 60;
        p.startLifetime = 1;
        p.randomness = 0;
    });
    e.scene.seconds(0.5f);
    int live = e.ps->particleCount();
    EXPECT_GT(live, 20);
    e.ps->stop();
    e.scene.frames(1);
    EXPECT_FALSE(e.ps->isPlaying());
    EXPECT_TRUE(e.ps->isAlive()) << "stop lets live particles finish";
    EXPECT_LE(e.ps->particleCount(), live);
    // Longer than the lifetime of 1 s, so even a particle emitted just before stop() has expired.
    e.scene.seconds(1.1f);
    EXPECT_EQ(e.ps->particleCount(), 0);

    e.ps->emissionEnabled = false;
    e.ps->play();
    e.scene.seconds(0.5f);
    EXPECT_TRUE(e.ps->isPlaying());
    EXPECT_EQ(e.ps->particleCount(), 0) << "no emission while it is switched off";
    e.ps->emit(7);
    EXPECT_EQ(e.ps->particleCount(), 7) << "emit works regardless";
    e.ps->clear();
    EXPECT_EQ(e.ps->particleCount(), 0);
}

TEST(ParticleSystem, NeverExceedsMaxParticles) {
    Emitter e([](ParticleSystem& p) {
        p.burst = 1000;
        p.rate = 1000;
        p.maxParticles = 50;
        p.startLifetime = 10;
    });
    // Burst and rate each ask for far more than 50, and nothing expires within 10 s, so the count
    // sits exactly at the cap when emit() tries to add more.
    e.scene.seconds(0.5f);
    EXPECT_EQ(e.ps->particleCount(), 50);
    e.ps->emit(10);
    EXPECT_EQ(e.ps->particleCount(), 50);
}

TEST(ParticleSystem, FreezesAtTimeScaleZero) {
    Emitter e([](ParticleSystem& p) {
        p.looping = true;
        p.rate = 20;
        p.startLifetime = 0.5f;
        p.gravityModifier = 1;
    });
    e.scene.seconds(0.3f);
    int n = e.ps->particleCount();
    Vec3 first = e.ps->particles().front().position;
    e.scene.engine.time().setTimeScale(0);
    // Four times the lifetime of 0.5 s: if ageing, emission or gravity still ran, the count or the
    // first position would change.
    e.scene.seconds(2);
    EXPECT_EQ(e.ps->particleCount(), n);
    EXPECT_EQ(e.ps->particles().front().position, first);
}

TEST(ParticleSystem, MotionFollowsSpeedGravityAndShape) {
    Emitter e([](ParticleSystem& p) {
        p.rate = 0;
        p.burst = 100;
        p.startSpeed = 4;
        p.randomness = 0;
        p.startLifetime = 10;
        p.shape = ParticleShape::Hemisphere;
        // With radius 0 every particle starts at the origin, which the position check after one
        // second relies on.
        p.shapeRadius = 0;
        p.gravityModifier = 1;
    });
    for (const Particle& p : e.ps->particles()) {
        EXPECT_NEAR(p.velocity.length(), 4, 1e-4f);
        EXPECT_GE(p.velocity.y, 0) << "a hemisphere emits upwards only";
    }
    // A particle launched at vertical speed 4 ends with velocity 4 - 9.81 = -5.81 and height 4 -
    // 4.905 = -0.905; adding 4.905 and taking off 9.81 turns that height back into -5.81. The
    // tolerance of 0.3 absorbs stepping by frames.
    e.scene.seconds(1);
    // After 1 s under gravity, each fell 9.81 * 1^2 / 2 below its straight-line path.
    for (const Particle& p : e.ps->particles()) EXPECT_NEAR(p.velocity.y, p.position.y + 9.81f / 2 - 9.81f, 0.3f);
}

TEST(ParticleSystem, ConeEmitsAlongItsForwardAxisInTheWorld) {
    Emitter e([](ParticleSystem& p) {
        p.rate = 0;
        p.burst = 200;
        p.shapeAngle = 10;
        p.startLifetime = 10;
    });
    // The starting burst left from the old position and heading, so it has to go before the moved
    // emitter is measured.
    e.ps->clear();
    e.ps->transform().setPosition({5, 0, 0});
    e.ps->transform().setEulerAngles({0, 90, 0});  // forward is now +x
    e.ps->emit(200);
    // Half a degree of slack on the cone angle of 10; a direction within it has an x part above
    // about 0.983.
    float cosLimit = std::cos(10.5f * 3.14159265f / 180);
    for (const Particle& p : e.ps->particles()) {
        EXPECT_GT(p.velocity.normalized().x, cosLimit);
        EXPECT_NEAR(p.position.x, 5, 0.11f);
    }
}

TEST(ParticleSystem, SizeAndColourBlendOverTheLifetime) {
    Emitter e([](ParticleSystem& p) {
        p.rate = 0;
        p.burst = 1;
        p.randomness = 0;
        p.startLifetime = 1;
        p.startSize = 2;
        p.endSize = 0.5f;
        p.startColor = {1, 0, 0, 1};
        p.endColor = {0, 0, 1, 0};
    });
    e.scene.seconds(0.5f);
    const Particle& p = e.ps->particles().front();
    // endSize acts as a multiple of startSize: halfway the factor is (1 + 0.5) / 2 = 0.75, giving
    // 1.5. Blending straight from 2 to 0.5 would give 1.25 and fail.
    EXPECT_NEAR(e.ps->sizeOf(p), 2 * 0.75f, 0.05f);
    Color c = e.ps->colorOf(p);
    EXPECT_NEAR(c.r, 0.5f, 0.03f);
    EXPECT_NEAR(c.b, 0.5f, 0.03f);
    EXPECT_NEAR(c.a, 0.5f, 0.03f);
}

TEST(ParticleSystem, ReactivationReplaysAndSeedRepeats) {
    auto setup = [](ParticleSystem& p) {
        p.burst = 5;
        p.rate = 10;
        p.startLifetime = 3;
    };
    Emitter a(setup, 42), b(setup, 42);
    a.scene.seconds(0.7f);
    b.scene.seconds(0.7f);
    // Stops the test on a mismatch, because the loop indexes both particle lists by the count of
    // the first.
    ASSERT_EQ(a.ps->particleCount(), b.ps->particleCount());
    for (int i = 0; i < a.ps->particleCount(); ++i)
        EXPECT_EQ(a.ps->particles()[static_cast<size_t>(i)].position,
                  b.ps->particles()[static_cast<size_t>(i)].position);

    Emitter once([](ParticleSystem& p) {
        p.burst = 5;
        p.rate = 0;
        p.duration = 0.1f;
        p.startLifetime = 0.2f;
    });
    // Emission ends at 0.1 s and the last particle by 0.3 s, so the effect is over before it is
    // switched off and on.
    once.scene.seconds(1);
    EXPECT_FALSE(once.ps->isAlive());
    once.ps->gameObject().setActive(false);
    once.ps->gameObject().setActive(true);  // an effect object shown again plays again
    EXPECT_TRUE(once.ps->isPlaying());
    EXPECT_EQ(once.ps->particleCount(), 5);
}

TEST(ParticleSystem, WithoutPlayOnAwakeWaitsForPlay) {
    Emitter e([](ParticleSystem& p) {
        p.playOnAwake = false;
        p.burst = 3;
    });
    e.scene.seconds(0.5f);
    EXPECT_FALSE(e.ps->isAlive());
    e.ps->play();
    EXPECT_EQ(e.ps->particleCount(), 3);
    e.ps->play();  // already playing: no second burst
    EXPECT_EQ(e.ps->particleCount(), 3);
}
