#include <algorithm>

#include "content/sounds/Recipes.h"

namespace content::sounds::recipes {

using namespace dsp;

namespace {

struct BlastShape {
    const char* seed;
    float length;      // seconds of dry sound before the room
    float boomHz;      // where the sub-bass boom settles
    float brightness;  // cutoff the fireball's roar starts from, Hz
    float bodyTau;     // how long the roar lasts
    int crackles;      // flying debris and sparks
    float room;        // size of the surroundings
};

// An explosion in four layers: the supersonic crack, the roar of the fireball whose
// brightness falls as it expands, a sub-bass boom, and a long low rumble, with debris
// crackling through it and the surroundings answering.
Buffer blast(const BlastShape& s) {
    Rng rng(s.seed);
    Buffer b(static_cast<size_t>(samplesOf(s.length)), 0.f);
    addNoise(b, rng, 0, 0.1f, Biquad::highpass(300.f), 1.f, 0.0003f, 0.012f);

    Biquad roar;
    BrownNoise brown(rng);
    Biquad rumble = Biquad::lowpass(110.f, 0.8f);
    for (size_t i = 0; i < b.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        if (i % 32 == 0) roar.setLowpass(150.f + s.brightness * std::exp(-t / 0.12f), 0.9f);
        // The noise layers end with the buffer; ease them out so the end is no click.
        float ending = std::min(1.f, (s.length - t) / 0.4f);
        float env = strike(t, 0.004f, s.bodyTau) + 0.25f * strike(t, 0.05f, s.bodyTau * 3.f);
        b[i] += 0.9f * ending * env * roar.process(rng.bipolar());
        b[i] += 2.2f * ending * strike(t, 0.03f, s.bodyTau * 3.5f) * rumble.process(brown.next());
    }
    addThump(b, 0, s.boomHz * 2.5f, s.boomHz, 0.05f, 1.1f, s.bodyTau * 1.2f, 0.003f);
    for (int i = 0; i < s.crackles; ++i) {
        float u = rng.uniform();
        float at = 0.03f + s.length * 0.55f * u * u;
        addNoise(b, rng, at, 0.02f, Biquad::bandpass(rng.range(1500.f, 5500.f), 1.5f),
                 rng.range(0.1f, 0.45f) * (1.f - u * 0.8f), 0.0001f, rng.range(0.002f, 0.006f));
    }
    saturate(b, 1.8f);
    reverb(b, s.room, 0.45f, 0.35f, 0.8f);
    normalise(b, 0.95f);
    fadeTail(b, 0.4f);
    return b;
}

struct ShotShape {
    const char* seed;
    float crack;   // level of the muzzle crack
    float bodyHz;  // cutoff of the muzzle blast
    float bodyTau;
    float boomHz;
    float room;
    float echo;  // level of the first echo off distant walls
    float length;
};

// A gunshot: the crack of the bullet, the muzzle blast, a short low punch, the action's
// metal click, and the surroundings answering.
Buffer shot(const ShotShape& s) {
    Rng rng(s.seed);
    Buffer b(static_cast<size_t>(samplesOf(s.length)), 0.f);
    addNoise(b, rng, 0, 0.03f, Biquad::highpass(1200.f), s.crack, 0.0001f, 0.004f);
    addNoise(b, rng, 0, 0.4f, Biquad::lowpass(s.bodyHz, 0.8f), 1.f, 0.0005f, s.bodyTau);
    addThump(b, 0, s.boomHz * 2.2f, s.boomHz, 0.015f, 0.8f, s.bodyTau * 1.4f, 0.0008f);
    addMode(b, 0.012f, 3100.f, 0.12f, 0.01f);
    addMode(b, 0.012f, 4700.f, 0.08f, 0.008f);
    saturate(b, 2.2f);
    if (s.echo > 0) {
        Buffer dry = b;
        Biquad far1 = Biquad::lowpass(1800.f), far2 = Biquad::lowpass(1100.f);
        Buffer e1 = dry, e2 = dry;
        for (float& x : e1) x = far1.process(x);
        for (float& x : e2) x = far2.process(x);
        mixInto(b, e1, 0.23f, s.echo);
        mixInto(b, e2, 0.57f, s.echo * 0.5f);
    }
    reverb(b, s.room, 0.5f, 0.3f, 0.4f);
    normalise(b, 0.95f);
    fadeTail(b, 0.15f);
    return b;
}

}  // namespace

Buffer explosionGrenade() { return blast({"explosion_grenade", 1.8f, 55.f, 4500.f, 0.22f, 35, 0.75f}); }
Buffer explosionMissile() { return blast({"explosion_missile", 2.2f, 48.f, 5500.f, 0.28f, 60, 0.8f}); }
Buffer explosionBig() { return blast({"explosion_big", 3.2f, 38.f, 4000.f, 0.45f, 110, 0.92f}); }

Buffer missileFlight() {
    Rng rng("missile_flight");
    // Two seconds of rocket roar, plus the part that is folded back onto the start.
    const float length = 2.f, overlap = 0.25f;
    Buffer b(static_cast<size_t>(samplesOf(length + overlap)), 0.f);
    Biquad roar = Biquad::bandpass(850.f, 0.6f);
    Biquad hiss = Biquad::highpass(4500.f);
    Biquad low = Biquad::lowpass(180.f);
    BrownNoise brown(rng);
    for (size_t i = 0; i < b.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        // The flame flutters: a few slow wobbles at unrelated rates.
        float flutter = 1.f + 0.12f * std::sin(kTwoPi * 7.f * t) + 0.08f * std::sin(kTwoPi * 11.3f * t + 1.f) +
                        0.06f * std::sin(kTwoPi * 17.1f * t + 2.f);
        b[i] = flutter * (0.8f * roar.process(rng.bipolar()) + 0.18f * hiss.process(rng.bipolar()) +
                          1.6f * low.process(brown.next()));
    }
    makeLoop(b, overlap);
    normalise(b, 0.7f);
    return b;
}

Buffer gunshotPistol() { return shot({"gunshot_pistol", 1.f, 2200.f, 0.03f, 90.f, 0.55f, 0.f, 0.55f}); }
Buffer gunshotRifle() { return shot({"gunshot_rifle", 1.3f, 3000.f, 0.045f, 75.f, 0.7f, 0.25f, 1.f}); }
Buffer gunshotSniper() { return shot({"gunshot_sniper", 1.6f, 3500.f, 0.07f, 60.f, 0.85f, 0.4f, 1.6f}); }

Buffer reload() {
    Rng rng("reload");
    Buffer b(static_cast<size_t>(samplesOf(1.3f)), 0.f);
    auto click = [&](float at, float hz, float amp, float tau) {
        addMode(b, at, hz, amp, tau);
        addMode(b, at, hz * 1.63f, amp * 0.6f, tau * 0.7f);
        addMode(b, at, hz * 2.71f, amp * 0.4f, tau * 0.5f);
        addNoise(b, rng, at, 0.01f, Biquad::highpass(2500.f), amp * 0.8f, 0.0001f, 0.0015f);
    };
    auto slide = [&](float at, float length, float hz, float amp) {
        Biquad f = Biquad::bandpass(hz, 1.2f);
        size_t start = static_cast<size_t>(samplesOf(at)), n = static_cast<size_t>(samplesOf(length));
        for (size_t i = 0; i < n && start + i < b.size(); ++i)
            b[start + i] += amp * bell(static_cast<float>(i) / kRate, length) * f.process(rng.bipolar());
    };
    click(0.f, 2300.f, 0.5f, 0.015f);    // magazine catch
    slide(0.04f, 0.16f, 2200.f, 0.25f);  // magazine out
    click(0.5f, 900.f, 0.9f, 0.03f);     // fresh magazine seated
    addThump(b, 0.5f, 260.f, 160.f, 0.01f, 0.5f, 0.03f);
    click(0.52f, 1800.f, 0.4f, 0.012f);
    click(0.82f, 2800.f, 0.45f, 0.012f);  // bolt pulled back
    slide(0.83f, 0.09f, 3000.f, 0.2f);
    click(1.f, 1300.f, 1.f, 0.03f);  // bolt slams home
    addThump(b, 1.f, 300.f, 180.f, 0.01f, 0.4f, 0.025f);
    normalise(b, 0.85f);
    fadeTail(b, 0.05f);
    return b;
}

Buffer throwWhoosh() {
    Rng rng("throw_whoosh");
    const float length = 0.42f;
    Buffer b(static_cast<size_t>(samplesOf(length + 0.03f)), 0.f);
    Biquad air, body = Biquad::lowpass(500.f);
    for (size_t i = 0; i < b.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        // The pitch of the air rises as the arm speeds up and falls as it passes.
        if (i % 32 == 0) air.setBandpass(350.f + 1400.f * bell(t, length), 1.6f);
        float env = bell(t, length);
        b[i] = env * (air.process(rng.bipolar()) + 0.6f * body.process(rng.bipolar()));
    }
    normalise(b, 0.8f);
    return b;
}

}  // namespace content::sounds::recipes
