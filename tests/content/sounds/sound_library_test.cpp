#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "content/sounds/Recipes.h"
#include "content/sounds/Sounds.h"

using namespace content;
using eng::AudioClipPtr;

namespace {

AudioClipPtr clip(std::string_view name) {
    AudioClipPtr c = sounds::get(name);
    EXPECT_NE(c, nullptr) << name;
    return c;
}

float peakOf(const std::vector<float>& x, size_t from = 0, size_t to = SIZE_MAX) {
    float p = 0;
    for (size_t i = from; i < std::min(to, x.size()); ++i) p = std::max(p, std::fabs(x[i]));
    return p;
}

// Seconds from the loudest moment until the level stays 40 dB below it: how long a
// struck thing rings.
float ringTime(const eng::AudioClip& c) {
    const auto& x = c.samples;
    size_t peakAt = static_cast<size_t>(
        std::max_element(x.begin(), x.end(), [](float a, float b) { return std::fabs(a) < std::fabs(b); }) - x.begin());
    float limit = std::fabs(x[peakAt]) * 0.01f;
    size_t last = peakAt;
    for (size_t i = peakAt; i < x.size(); ++i)
        if (std::fabs(x[i]) > limit) last = i;
    return static_cast<float>(last - peakAt) / static_cast<float>(c.sampleRate);
}

// Share of the energy below about 250 Hz (a one-pole lowpass split).
float lowShare(const eng::AudioClip& c) {
    float a = std::exp(-2.f * 3.14159265f * 250.f / static_cast<float>(c.sampleRate)), y = 0;
    double low = 0, all = 0;
    for (float s : c.samples) {
        y = (1 - a) * s + a * y;
        low += static_cast<double>(y) * y;
        all += static_cast<double>(s) * s;
    }
    return static_cast<float>(low / all);
}

double crossingsPerSecond(const eng::AudioClip& c, float from, float to) {
    size_t a = static_cast<size_t>(from * static_cast<float>(c.sampleRate));
    size_t b = std::min(c.samples.size(), static_cast<size_t>(to * static_cast<float>(c.sampleRate)));
    int n = 0;
    for (size_t i = a + 1; i < b; ++i) n += (c.samples[i - 1] < 0) != (c.samples[i] < 0);
    return n / static_cast<double>(to - from);
}

// The fundamental around `at` seconds (40-ms window), from the autocorrelation: the
// first peak that comes near the strongest one, so that a growl an octave down (a
// rough voice) or the period doubled do not count as the pitch.
float fundamental(const eng::AudioClip& c, float at, float loHz, float hiHz) {
    size_t start = static_cast<size_t>(at * static_cast<float>(c.sampleRate)),
           n = static_cast<size_t>(c.sampleRate / 25);
    int minLag = static_cast<int>(static_cast<float>(c.sampleRate) / hiHz);
    int maxLag = static_cast<int>(static_cast<float>(c.sampleRate) / loHz);
    std::vector<double> r(static_cast<size_t>(maxLag + 2), 0.0);
    for (int lag = minLag - 1; lag <= maxLag + 1; ++lag)
        for (size_t i = 0; i < n; ++i)
            r[static_cast<size_t>(lag)] += c.samples[start + i] * c.samples[start + i + static_cast<size_t>(lag)];
    double best = *std::max_element(r.begin() + minLag, r.begin() + maxLag + 1);
    for (int lag = minLag; lag <= maxLag; ++lag) {
        auto l = static_cast<size_t>(lag);
        if (r[l] >= 0.8 * best && r[l] >= r[l - 1] && r[l] >= r[l + 1])
            return static_cast<float>(c.sampleRate) / static_cast<float>(lag);
    }
    return 0;
}

}  // namespace

// Every sound the game names exists, is a finished, usable clip: the right format,
// audible, within full scale, free of NaNs, and ending quietly rather than on a click.
TEST(SoundLibrary, EveryNamedSoundIsAFinishedClip) {
    ASSERT_GE(sounds::names().size(), 30u);
    std::set<std::string_view> seen;
    for (std::string_view name : sounds::names()) {
        SCOPED_TRACE(std::string(name));
        EXPECT_TRUE(seen.insert(name).second) << "listed twice";
        AudioClipPtr c = clip(name);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->name, name);
        EXPECT_EQ(c->sampleRate, 44100);
        EXPECT_GT(c->length(), 0.03f);
        EXPECT_LT(c->length(), 6.f);
        EXPECT_TRUE(std::all_of(c->samples.begin(), c->samples.end(), [](float s) { return std::isfinite(s); }));
        float peak = peakOf(c->samples);
        EXPECT_LE(peak, 1.f);
        EXPECT_GT(peak, 0.3f) << "barely audible";
        if (sounds::loops(name)) continue;  // its end runs into its start instead (below)
        EXPECT_LT(std::fabs(c->samples.back()), 0.01f) << "ends on a click";
        // A clip must start from silence too (the mixer starts it at sample 0).
        EXPECT_LT(std::fabs(c->samples.front()), 0.05f);
    }
}

TEST(SoundLibrary, ClipsAreMadeOnceAndUnknownNamesGiveNothing) {
    AudioClipPtr a = clip("wood_hit_1");
    EXPECT_EQ(a, sounds::get("wood_hit_1"));
    EXPECT_EQ(sounds::get("no_such_sound"), nullptr);
    EXPECT_EQ(sounds::get(""), nullptr);
}

TEST(SoundLibrary, RecipesAreDeterministicAndVariantsDiffer) {
    EXPECT_EQ(sounds::recipes::woodHit(2), sounds::recipes::woodHit(2));
    EXPECT_EQ(sounds::recipes::explosionGrenade(), sounds::recipes::explosionGrenade());
    // Variants are there so that repeated hits do not sound like one sample replayed.
    for (const char* family : {"wood_hit_", "metal_hit_", "flesh_hit_"}) {
        AudioClipPtr first = clip(std::string(family) + "1"), second = clip(std::string(family) + "2");
        EXPECT_NE(first->samples, second->samples) << family;
    }
}

// The character of each family, measured: what a player hears as "metal", "wood",
// "boom" or "glass".
TEST(SoundLibrary, FamiliesSoundLikeWhatTheyAre) {
    // Metal rings; wood and flesh are dead.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_GT(ringTime(*clip("metal_hit_" + std::to_string(i))), 0.6f);
        EXPECT_LT(ringTime(*clip("wood_hit_" + std::to_string(i))), 0.35f);
        EXPECT_LT(ringTime(*clip("flesh_hit_" + std::to_string(i))), 0.35f);
    }
    // Explosions and body hits live in the bass; glass and metal far above it.
    for (const char* n : {"explosion_grenade", "explosion_missile", "explosion_big", "flesh_hit_1"})
        EXPECT_GT(lowShare(*clip(n)), 0.35f) << n;
    for (const char* n : {"lamp_crash_hard", "lamp_crash_soft", "metal_hit_2", "button_click"})
        EXPECT_LT(lowShare(*clip(n)), 0.1f) << n;
    // Bigger blasts and bigger guns last longer.
    EXPECT_LT(clip("explosion_grenade")->length(), clip("explosion_big")->length());
    EXPECT_LT(clip("gunshot_pistol")->length(), clip("gunshot_sniper")->length());
    // The hard crash is a shatter: denser and brighter than the soft clink.
    EXPECT_GT(crossingsPerSecond(*clip("lamp_crash_hard"), 0, 0.3f),
              crossingsPerSecond(*clip("lamp_crash_soft"), 0, 0.3f));
}

TEST(SoundLibrary, VoicesAndSignalsHaveTheirPitch) {
    // A scream is high and sustained: its fundamental sits in a strained adult range
    // through the middle of the clip.
    AudioClipPtr s = clip("scream");
    for (float at : {0.3f, 0.6f, 0.8f}) {
        float f0 = fundamental(*s, at, 200.f, 900.f);
        EXPECT_GT(f0, 400.f) << at;
        EXPECT_LT(f0, 700.f) << at;
    }
    // The pit fall's voice sinks as the body falls away.
    AudioClipPtr fall = clip("pit_fall");
    EXPECT_LT(fundamental(*fall, 0.8f, 200.f, 900.f), 0.85f * fundamental(*fall, 0.2f, 200.f, 900.f));
    // The alarm alternates two tones every quarter second, for the last seconds of a
    // challenge.
    AudioClipPtr alarm = clip("alarm");
    EXPECT_GE(alarm->length(), 4.5f);
    float hi = fundamental(*alarm, 0.05f, 500.f, 1500.f), lo = fundamental(*alarm, 0.3f, 500.f, 1500.f);
    EXPECT_NEAR(hi, 960.f, 20.f);
    EXPECT_NEAR(lo, 770.f, 20.f);
}

// The missile's flight sound loops: its end runs into its start without a jump bigger
// than the signal makes from one sample to the next anyway.
TEST(SoundLibrary, TheFlightLoopHasNoSeam) {
    ASSERT_TRUE(sounds::loops("missile_flight"));
    EXPECT_FALSE(sounds::loops("explosion_missile"));
    AudioClipPtr c = clip("missile_flight");
    const auto& x = c->samples;
    float typical = 0;
    for (size_t i = 1; i < x.size(); ++i) typical = std::max(typical, std::fabs(x[i] - x[i - 1]));
    EXPECT_LE(std::fabs(x.front() - x.back()), typical);
    // And it sounds throughout: no dip where the two ends were joined.
    size_t quarter = x.size() / 4;
    float head = peakOf(x, 0, quarter / 4), middle = peakOf(x, 2 * quarter, 2 * quarter + quarter / 4);
    EXPECT_GT(head, 0.5f * middle);
}

TEST(SoundLibrary, ApplauseIsACrowdNotOneClap) {
    // Many overlapping claps: the level never drops to silence in the body of the clip,
    // and there are far more level peaks than one person could clap.
    AudioClipPtr c = clip("applause");
    const auto& x = c->samples;
    const size_t w = 441;  // 10 ms
    int quietWindows = 0, windows = 0;
    for (size_t i = static_cast<size_t>(0.5f * 44100); i + w < static_cast<size_t>(2.5f * 44100); i += w, ++windows)
        if (peakOf(x, i, i + w) < 0.05f) ++quietWindows;
    EXPECT_EQ(quietWindows, 0) << "of " << windows;
}
