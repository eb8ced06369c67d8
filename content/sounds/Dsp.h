#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

// The small synthesiser the sound library is written with: noise, filters, decaying
// partials, envelopes, a room reverb. Everything renders into a mono float buffer at
// 44.1 kHz and is deterministic (a seeded generator per sound).
namespace content::sounds::dsp {

constexpr int kRate = 44100;
constexpr float kPi = 3.14159265358979f;
constexpr float kTwoPi = 2.f * kPi;

using Buffer = std::vector<float>;

inline int samplesOf(float seconds) { return seconds <= 0 ? 0 : static_cast<int>(std::lround(seconds * kRate)); }

// xorshift64*: fast, and the same sound on every machine.
class Rng {
public:
    explicit Rng(uint64_t seed) : s_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
    explicit Rng(std::string_view name);
    uint32_t next() {
        s_ ^= s_ >> 12;
        s_ ^= s_ << 25;
        s_ ^= s_ >> 27;
        return static_cast<uint32_t>((s_ * 0x2545F4914F6CDD1Dull) >> 32);
    }
    float uniform() { return static_cast<float>(next() >> 8) * (1.f / 16777216.f); }  // [0, 1)
    float range(float lo, float hi) { return lo + (hi - lo) * uniform(); }
    float bipolar() { return 2.f * uniform() - 1.f; }

private:
    uint64_t s_;
};

// RBJ biquad. Coefficients may be changed while it runs (filter sweeps).
class Biquad {
public:
    static Biquad lowpass(float hz, float q = 0.707f);
    static Biquad highpass(float hz, float q = 0.707f);
    static Biquad bandpass(float hz, float q = 1.f);  // 0 dB at the centre
    void setLowpass(float hz, float q = 0.707f);
    void setHighpass(float hz, float q = 0.707f);
    void setBandpass(float hz, float q = 1.f);

    float process(float x) {
        float y = b0_ * x + z1_;
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return y;
    }

private:
    void set(float b0, float b1, float b2, float a0, float a1, float a2);
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, z1_ = 0, z2_ = 0;
};

// Red-ish noise for rumbles: white noise through a leaky integrator.
class BrownNoise {
public:
    explicit BrownNoise(Rng& rng) : rng_(rng) {}
    float next() {
        v_ = 0.985f * v_ + 0.15f * rng_.bipolar();
        return v_;
    }

private:
    Rng& rng_;
    float v_ = 0;
};

// Envelope shapes, `t` in seconds from the event's start.
inline float expDecay(float t, float tau) { return t < 0 ? 0.f : std::exp(-t / tau); }
// A fast linear attack into an exponential decay: a struck thing.
inline float strike(float t, float attack, float tau) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / tau);
}
// 0 -> 1 -> 0 over `length`, smooth (a swung object passing by).
inline float bell(float t, float length) {
    if (t <= 0 || t >= length) return 0;
    float s = std::sin(kPi * t / length);
    return s * s;
}

// A decaying sine (one vibrating mode of a struck body) added at `at` seconds.
void addMode(Buffer& b, float at, float hz, float amp, float tau, float attack = 0.0005f);
// A sine gliding exponentially from `hz0` to `hz1` with time constant `glide`, under a
// strike envelope: thumps and booms.
void addThump(Buffer& b, float at, float hz0, float hz1, float glide, float amp, float tau, float attack = 0.001f);
// Filtered white noise under a strike envelope lasting at most `length` seconds.
void addNoise(Buffer& b, Rng& rng, float at, float length, Biquad filter, float amp, float attack, float tau);

// Peak-normalises to `peak` (silence stays silence).
void normalise(Buffer& b, float peak = 0.9f);
// Fades the last `seconds` to zero so no clip ends on a click.
void fadeTail(Buffer& b, float seconds);
// Drops the inaudible end (below -60 dB of full scale) and fades out what is left.
void trimTail(Buffer& b);
// Gentle saturation that keeps a loud mix punchy instead of clipping.
void saturate(Buffer& b, float drive);
// A Schroeder room (parallel damped combs into allpasses). `size` 0..1 sets the decay,
// `wet` the level of the room against the dry sound. The buffer grows by `tail` seconds.
void reverb(Buffer& b, float size, float damping, float wet, float tail);
// Mixes `src` into `dst` at `at` seconds, scaled by `gain`; `dst` grows to fit.
void mixInto(Buffer& dst, const Buffer& src, float at, float gain);
// Joins the end to the start over `seconds` so the clip loops without a seam.
void makeLoop(Buffer& b, float seconds);

eng::AudioClipPtr toClip(std::string name, Buffer samples);

}  // namespace content::sounds::dsp
