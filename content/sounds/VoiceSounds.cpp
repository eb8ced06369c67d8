#include <algorithm>
#include <array>
#include <functional>

#include "content/sounds/Recipes.h"

namespace content::sounds::recipes {

using namespace dsp;

namespace {

// A throat: a band-limited pulse train (polyBLEP sawtooth) at a wandering pitch, with
// a breath of noise, shaped by the resonances of a mouth (parallel formant filters).
struct Formant {
    float hz, q, gain;
};

template <size_t N>
void voice(Buffer& b, Rng& rng, float at, float length, const std::function<float(float)>& pitch,
           const std::array<Formant, N>& formants, float breath, float roughness,
           const std::function<float(float)>& envelope) {
    std::array<Biquad, N> filters;
    for (size_t k = 0; k < N; ++k) filters[k].setBandpass(formants[k].hz, formants[k].q);
    std::array<Biquad, N> breathFilters = filters;
    size_t start = static_cast<size_t>(samplesOf(at)), n = static_cast<size_t>(samplesOf(length));
    if (b.size() < start + n) b.resize(start + n, 0.f);
    float phase = 0, jitter = 1;
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / kRate;
        float hz = pitch(t) * jitter;
        float dt = hz / kRate;
        phase += dt;
        if (phase >= 1.f) {
            phase -= 1.f;
            jitter = 1.f + 0.012f * rng.bipolar();  // a strained voice is never steady
        }
        float saw = 2.f * phase - 1.f;
        // polyBLEP: smooths the saw's jump so high voices do not alias into hiss.
        if (phase < dt) {
            float x = phase / dt;
            saw -= x + x - x * x - 1.f;
        } else if (phase > 1.f - dt) {
            float x = (phase - 1.f) / dt;
            saw -= x * x + x + x + 1.f;
        }
        float rough = 1.f + roughness * std::sin(kTwoPi * hz * 0.5f * t);  // a growling subharmonic
        float src = saw * rough, air = rng.bipolar() * breath;
        float out = 0;
        for (size_t k = 0; k < N; ++k)
            out += formants[k].gain * (filters[k].process(src) + breathFilters[k].process(air));
        b[start + i] += envelope(t) * out;
    }
}

float attackRelease(float t, float length, float attack, float release) {
    if (t < attack) return t / attack;
    if (t > length - release) return std::max(0.f, (length - t) / release);
    return 1.f;
}

// A wet, squelching burst: noise through a resonant lowpass closing fast.
void squelch(Buffer& b, Rng& rng, float at, float length, float fromHz, float amp) {
    Biquad f;
    size_t start = static_cast<size_t>(samplesOf(at)), n = static_cast<size_t>(samplesOf(length));
    if (b.size() < start + n) b.resize(start + n, 0.f);
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / kRate;
        if (i % 16 == 0) f.setLowpass(220.f + fromHz * std::exp(-t / (length * 0.3f)), 6.f);
        b[start + i] += amp * strike(t, 0.002f, length * 0.35f) * f.process(rng.bipolar());
    }
}

// Falling drops: short pings whose pitch jumps up as each bubble closes.
void droplets(Buffer& b, Rng& rng, int count, float from, float to, float amp) {
    for (int i = 0; i < count; ++i) {
        float u = rng.uniform();
        float at = from + (to - from) * u;
        float hz = rng.range(700.f, 1900.f);
        addThump(b, at, hz * 0.6f, hz, 0.006f, amp * rng.range(0.3f, 1.f) * (1.f - 0.6f * u), 0.018f, 0.0008f);
    }
}

}  // namespace

Buffer pig() {
    Rng rng("pig");
    Buffer b(static_cast<size_t>(samplesOf(0.75f)), 0.f);
    // Two nasal grunts ("oink, oink") and a short squeal. Snout formants: low and narrow.
    static constexpr std::array<Formant, 3> kNasal = {{{380.f, 5.f, 1.f}, {1050.f, 6.f, 0.6f}, {2400.f, 7.f, 0.25f}}};
    static constexpr std::array<Formant, 3> kSqueal = {{{1200.f, 4.f, 1.f}, {2600.f, 6.f, 0.6f}, {3800.f, 8.f, 0.3f}}};
    for (int g = 0; g < 2; ++g) {
        float at = 0.02f + 0.21f * static_cast<float>(g), len = 0.15f;
        voice(
            b, rng, at, len, [g](float t) { return (g ? 105.f : 120.f) - 140.f * t; }, kNasal, 0.6f, 0.5f,
            [len](float t) {
                return attackRelease(t, len, 0.015f, 0.06f) * (0.7f + 0.3f * std::sin(kTwoPi * 28.f * t));
            });
    }
    voice(
        b, rng, 0.47f, 0.22f, [](float t) { return 620.f + 500.f * bell(t, 0.22f); }, kSqueal, 0.25f, 0.15f,
        [](float t) { return 0.6f * attackRelease(t, 0.22f, 0.02f, 0.1f); });
    normalise(b, 0.85f);
    fadeTail(b, 0.02f);
    return b;
}

Buffer scream() {
    Rng rng("scream");
    const float length = 1.45f;
    Buffer b;
    // An open "aaah" pushed hard: high first formant, bright upper ones.
    static constexpr std::array<Formant, 4> kAah = {
        {{880.f, 5.f, 1.f}, {1320.f, 7.f, 0.75f}, {2750.f, 9.f, 0.45f}, {3600.f, 10.f, 0.25f}}};
    voice(
        b, rng, 0, length,
        [length](float t) {
            float rise = 330.f + 250.f * (1.f - std::exp(-t / 0.09f));
            float fall = t > length * 0.6f ? 90.f * (t - length * 0.6f) / (length * 0.4f) : 0.f;
            return (rise - fall) * (1.f + 0.03f * std::sin(kTwoPi * 6.2f * t));
        },
        kAah, 0.35f, 0.22f, [length](float t) { return attackRelease(t, length, 0.06f, 0.35f); });
    saturate(b, 1.5f);
    reverb(b, 0.5f, 0.5f, 0.15f, 0.3f);
    normalise(b, 0.9f);
    fadeTail(b, 0.05f);
    return b;
}

Buffer pitFall() {
    Rng rng("pit_fall");
    const float length = 2.1f;
    Buffer b;
    static constexpr std::array<Formant, 4> kAah = {
        {{820.f, 5.f, 1.f}, {1250.f, 7.f, 0.7f}, {2600.f, 9.f, 0.4f}, {3400.f, 10.f, 0.2f}}};
    // A scream falling away into the pit: the pitch sags, the voice thins and fades.
    voice(
        b, rng, 0, length,
        [](float t) { return 580.f * std::exp(-t / 2.f) * (1.f + 0.025f * std::sin(kTwoPi * 5.5f * t)); }, kAah, 0.3f,
        0.18f, [length](float t) { return attackRelease(t, length, 0.05f, 0.5f) * std::exp(-t / 0.9f); });
    Biquad distance;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        if (i % 32 == 0) distance.setLowpass(6000.f * std::exp(-t / 0.8f) + 400.f);
        b[i] = distance.process(b[i]);
    }
    // Wind rushing past, then a far, dull landing.
    Buffer wind(static_cast<size_t>(samplesOf(length)), 0.f);
    Biquad air;
    for (size_t i = 0; i < wind.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        if (i % 32 == 0) air.setBandpass(500.f + 900.f * t / length, 1.2f);
        wind[i] = 0.25f * bell(t, length) * air.process(rng.bipolar());
    }
    mixInto(b, wind, 0, 1.f);
    addThump(b, length + 0.05f, 120.f, 50.f, 0.03f, 0.35f, 0.08f);
    addNoise(b, rng, length + 0.05f, 0.2f, Biquad::lowpass(500.f), 0.3f, 0.002f, 0.05f);
    reverb(b, 0.85f, 0.6f, 0.35f, 0.8f);
    normalise(b, 0.9f);
    fadeTail(b, 0.2f);
    return b;
}

Buffer decapitation() {
    Rng rng("decapitation");
    Buffer b(static_cast<size_t>(samplesOf(1.f)), 0.f);
    // Bone giving way (two sharp cracks), the wet tear, then blood pulsing out and dripping.
    addNoise(b, rng, 0, 0.03f, Biquad::bandpass(2600.f, 2.f), 0.9f, 0.0001f, 0.007f);
    addNoise(b, rng, 0.022f, 0.03f, Biquad::bandpass(1900.f, 2.f), 0.7f, 0.0001f, 0.009f);
    addThump(b, 0, 150.f, 70.f, 0.02f, 0.7f, 0.06f);
    squelch(b, rng, 0.01f, 0.35f, 2200.f, 1.2f);
    Biquad gush = Biquad::lowpass(700.f, 1.2f);
    size_t start = static_cast<size_t>(samplesOf(0.12f));
    for (size_t i = start; i < b.size(); ++i) {
        float t = static_cast<float>(i - start) / kRate;
        float pulse = 0.5f + 0.5f * std::sin(kTwoPi * 8.5f * t);
        b[i] += 0.5f * pulse * pulse * expDecay(t, 0.25f) * gush.process(rng.bipolar());
    }
    droplets(b, rng, 16, 0.2f, 0.9f, 0.35f);
    normalise(b, 0.9f);
    fadeTail(b, 0.05f);
    return b;
}

Buffer splatter() {
    Rng rng("splatter");
    Buffer b(static_cast<size_t>(samplesOf(0.95f)), 0.f);
    // A body bursting: a heavy wet thud, a big squelch and a rain of drops.
    addThump(b, 0, 160.f, 55.f, 0.03f, 1.f, 0.09f, 0.002f);
    addNoise(b, rng, 0, 0.3f, Biquad::lowpass(1200.f, 0.9f), 1.1f, 0.001f, 0.07f);
    squelch(b, rng, 0.005f, 0.4f, 2600.f, 1.1f);
    squelch(b, rng, 0.09f, 0.25f, 1600.f, 0.6f);
    droplets(b, rng, 28, 0.06f, 0.85f, 0.4f);
    normalise(b, 0.9f);
    fadeTail(b, 0.05f);
    return b;
}

}  // namespace content::sounds::recipes
