#include <array>
#include <string>

#include "content/sounds/Recipes.h"

namespace content::sounds::recipes {

using namespace dsp;

namespace {

// A hollow wooden knock: a short click excites a few low, quickly damped modes of a
// plank, over a soft thump of the body it belongs to.
Buffer knock(Rng& rng, float base, float brightness, float length) {
    Buffer b(static_cast<size_t>(samplesOf(length)), 0.f);
    static constexpr std::array<float, 6> kRatios = {1.f, 1.58f, 2.24f, 3.07f, 4.21f, 5.63f};
    static constexpr std::array<float, 6> kAmps = {1.f, 0.65f, 0.5f, 0.32f, 0.2f, 0.12f};
    for (size_t i = 0; i < kRatios.size(); ++i) {
        float hz = base * kRatios[i] * (1.f + 0.04f * rng.bipolar());
        float tau = 0.07f / (1.f + 0.45f * static_cast<float>(i));
        addMode(b, 0, hz, kAmps[i] * (0.8f + 0.4f * rng.uniform()), tau, 0.0008f);
    }
    addNoise(b, rng, 0, 0.02f, Biquad::bandpass(1800.f * brightness, 0.8f), 0.9f, 0.0003f, 0.004f);
    addThump(b, 0, base * 0.6f, base * 0.4f, 0.02f, 0.6f, 0.035f);
    return b;
}

// Small pieces hitting the floor after a break: many tiny knocks, thinning out.
void debris(Buffer& b, Rng& rng, int count, float from, float to, float loHz, float hiHz, float tau, float amp) {
    for (int i = 0; i < count; ++i) {
        float u = rng.uniform();
        float at = from + (to - from) * u * u;
        float a = amp * (1.f - 0.7f * u) * rng.range(0.4f, 1.f);
        float hz = rng.range(loHz, hiHz);
        addMode(b, at, hz, a, tau * rng.range(0.6f, 1.4f));
        addMode(b, at, hz * rng.range(1.4f, 2.3f), a * 0.5f, tau * 0.6f);
        addNoise(b, rng, at, 0.01f, Biquad::bandpass(hz * 2.f, 1.f), a * 0.6f, 0.0002f, 0.002f);
    }
}

}  // namespace

Buffer woodHit(int variant) {
    static constexpr std::array<float, 4> kBase = {190.f, 240.f, 155.f, 290.f};
    static constexpr std::array<float, 4> kBright = {1.f, 1.3f, 0.8f, 1.5f};
    Rng rng("wood_hit_" + std::to_string(variant));
    size_t v = static_cast<size_t>(variant) % kBase.size();
    Buffer b = knock(rng, kBase[v], kBright[v], 0.35f);
    // A crate rattles a little after the hit.
    addMode(b, 0.045f, kBase[v] * 2.9f, 0.18f, 0.02f);
    normalise(b, 0.9f);
    fadeTail(b, 0.02f);
    return b;
}

Buffer metalHit(int variant) {
    static constexpr std::array<float, 3> kBase = {520.f, 760.f, 390.f};
    // Free-bar and plate partials: inharmonic, which is what makes metal sound metallic.
    static constexpr std::array<float, 9> kRatios = {1.f, 1.42f, 2.09f, 2.756f, 3.36f, 5.404f, 6.8f, 8.933f, 11.2f};
    Rng rng("metal_hit_" + std::to_string(variant));
    float base = kBase[static_cast<size_t>(variant) % kBase.size()];
    Buffer b(static_cast<size_t>(samplesOf(1.8f)), 0.f);
    for (size_t i = 0; i < kRatios.size(); ++i) {
        float hz = base * kRatios[i] * (1.f + 0.015f * rng.bipolar());
        float tau = 0.55f / (1.f + 0.35f * kRatios[i]);
        float amp = rng.range(0.35f, 1.f) / (1.f + 0.15f * static_cast<float>(i));
        addMode(b, 0, hz, amp, tau);
        // A slightly detuned twin beats against it: the shimmer of a real plate.
        addMode(b, 0, hz * 1.003f, amp * 0.5f, tau * 0.9f);
    }
    addNoise(b, rng, 0, 0.02f, Biquad::highpass(3000.f), 0.8f, 0.0002f, 0.003f);
    addThump(b, 0, base * 0.5f, base * 0.35f, 0.01f, 0.3f, 0.02f);
    normalise(b, 0.85f);
    fadeTail(b, 0.1f);
    return b;
}

Buffer fleshHit(int variant) {
    Rng rng("flesh_hit_" + std::to_string(variant));
    float body = 95.f + 12.f * static_cast<float>(variant);
    Buffer b(static_cast<size_t>(samplesOf(0.32f)), 0.f);
    // The dull thud of a body, the slap of skin, and a little wet squish.
    addThump(b, 0, body * 1.8f, body * 0.6f, 0.03f, 1.f, 0.07f, 0.002f);
    addNoise(b, rng, 0, 0.3f, Biquad::lowpass(rng.range(600.f, 900.f), 0.9f), 1.2f, 0.001f, 0.05f);
    addNoise(b, rng, 0, 0.05f, Biquad::bandpass(rng.range(1500.f, 2300.f), 1.2f), 0.45f, 0.0005f, 0.012f);
    if (variant % 2 == 1) {
        Biquad squish;
        size_t n = static_cast<size_t>(samplesOf(0.18f)), at = static_cast<size_t>(samplesOf(0.015f));
        for (size_t i = 0; i < n && at + i < b.size(); ++i) {
            float t = static_cast<float>(i) / kRate;
            squish.setLowpass(1400.f * std::exp(-t / 0.06f) + 250.f, 5.f);
            b[at + i] += 0.25f * expDecay(t, 0.05f) * squish.process(rng.bipolar());
        }
    }
    normalise(b, 0.9f);
    fadeTail(b, 0.02f);
    return b;
}

Buffer robotHit() {
    Rng rng("robot_hit");
    Buffer b(static_cast<size_t>(samplesOf(0.8f)), 0.f);
    // A heavy, damped metal shell...
    static constexpr std::array<float, 6> kRatios = {1.f, 1.51f, 2.33f, 3.1f, 4.47f, 6.02f};
    for (size_t i = 0; i < kRatios.size(); ++i)
        addMode(b, 0, 280.f * kRatios[i], rng.range(0.5f, 1.f), 0.22f / (1.f + 0.3f * kRatios[i]));
    addNoise(b, rng, 0, 0.03f, Biquad::highpass(2500.f), 0.7f, 0.0002f, 0.004f);
    addThump(b, 0, 160.f, 70.f, 0.03f, 0.6f, 0.06f);
    // ...and the servos complaining: a buzzy tone gliding down, chopped by a failing
    // circuit.
    Biquad tone = Biquad::bandpass(900.f, 1.5f);
    float phase = 0;
    size_t start = static_cast<size_t>(samplesOf(0.03f)), n = static_cast<size_t>(samplesOf(0.4f));
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / kRate;
        float hz = 120.f + 200.f * std::exp(-t / 0.12f);
        phase += hz / kRate;
        phase -= std::floor(phase);
        float saw = 2.f * phase - 1.f;
        float chop = std::sin(kTwoPi * 31.f * t) > -0.3f ? 1.f : 0.2f;
        b[start + i] += 0.45f * bell(t, 0.4f) * chop * tone.process(saw);
    }
    normalise(b, 0.9f);
    fadeTail(b, 0.05f);
    return b;
}

Buffer lampCrashSoft() {
    Rng rng("lamp_crash_soft");
    Buffer b(static_cast<size_t>(samplesOf(0.7f)), 0.f);
    // A glass shade clinking against its stand: high, bright, short rings.
    static constexpr std::array<float, 5> kHz = {2450.f, 3920.f, 5610.f, 7130.f, 8800.f};
    for (size_t i = 0; i < kHz.size(); ++i) {
        addMode(b, 0, kHz[i] * rng.range(0.98f, 1.02f), 0.8f / (1.f + 0.4f * static_cast<float>(i)),
                0.22f / (1.f + 0.5f * static_cast<float>(i)));
        addMode(b, 0.07f, kHz[i] * 1.07f, 0.3f / (1.f + static_cast<float>(i)), 0.1f);
    }
    addNoise(b, rng, 0, 0.02f, Biquad::highpass(4000.f), 0.4f, 0.0002f, 0.002f);
    addThump(b, 0, 260.f, 180.f, 0.02f, 0.35f, 0.03f);
    normalise(b, 0.8f);
    fadeTail(b, 0.05f);
    return b;
}

Buffer lampCrashHard() {
    Rng rng("lamp_crash_hard");
    Buffer b(static_cast<size_t>(samplesOf(1.2f)), 0.f);
    // The shade shatters: a bright crack, then shards ringing as they scatter.
    addNoise(b, rng, 0, 0.2f, Biquad::highpass(1500.f), 1.f, 0.0003f, 0.035f);
    addThump(b, 0, 220.f, 120.f, 0.02f, 0.6f, 0.05f);
    addNoise(b, rng, 0.01f, 0.8f, Biquad::highpass(5000.f), 0.18f, 0.005f, 0.25f);
    for (int i = 0; i < 45; ++i) {
        float u = rng.uniform();
        float at = 0.75f * u * u;
        float amp = rng.range(0.15f, 0.5f) * (1.f - u * 0.8f);
        float hz = rng.range(2500.f, 9500.f);
        addMode(b, at, hz, amp, rng.range(0.03f, 0.12f));
        addMode(b, at, hz * rng.range(1.3f, 1.9f), amp * 0.5f, 0.04f);
    }
    normalise(b, 0.9f);
    fadeTail(b, 0.1f);
    return b;
}

Buffer woodBreak() {
    Rng rng("wood_break");
    Buffer b = knock(rng, 140.f, 0.9f, 1.f);
    // Splintering: a cluster of sharp cracks in the first tenth of a second.
    addNoise(b, rng, 0, 0.1f, Biquad::bandpass(1200.f, 0.7f), 1.1f, 0.0003f, 0.025f);
    for (int i = 0; i < 14; ++i) {
        float at = rng.range(0.f, 0.09f);
        addNoise(b, rng, at, 0.01f, Biquad::bandpass(rng.range(2000.f, 4500.f), 2.f), rng.range(0.3f, 0.8f), 0.0001f,
                 0.0015f);
    }
    debris(b, rng, 10, 0.15f, 0.85f, 300.f, 900.f, 0.03f, 0.4f);
    normalise(b, 0.9f);
    fadeTail(b, 0.05f);
    return b;
}

Buffer stoneBreak() {
    Rng rng("stone_break");
    Buffer b(static_cast<size_t>(samplesOf(1.2f)), 0.f);
    addThump(b, 0, 110.f, 50.f, 0.04f, 0.9f, 0.1f);
    addNoise(b, rng, 0, 0.2f, Biquad::lowpass(2500.f), 1.f, 0.0005f, 0.04f);
    // Gritty crunch: noise with a grainy, randomly jumping level.
    Biquad grit = Biquad::bandpass(1800.f, 0.8f);
    size_t n = static_cast<size_t>(samplesOf(0.18f));
    float grain = 1;
    for (size_t i = 0; i < n; ++i) {
        if (i % 90 == 0) grain = rng.uniform();
        float t = static_cast<float>(i) / kRate;
        b[i] += 0.7f * grain * expDecay(t, 0.07f) * grit.process(rng.bipolar());
    }
    debris(b, rng, 16, 0.1f, 1.f, 900.f, 2800.f, 0.012f, 0.45f);
    normalise(b, 0.9f);
    fadeTail(b, 0.05f);
    return b;
}

}  // namespace content::sounds::recipes
