#include <algorithm>

#include "content/sounds/Recipes.h"

namespace content::sounds::recipes {

using namespace dsp;

Buffer alarm() {
    // The last seconds of a challenge: a two-tone electronic alarm, about five seconds
    // long, alternating every quarter second. Square-ish tones (odd harmonics, softened)
    // cut through a noisy scene.
    const float length = 5.f, half = 0.25f;
    Buffer b(static_cast<size_t>(samplesOf(length)), 0.f);
    Biquad soften = Biquad::lowpass(5000.f);
    float phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        int step = static_cast<int>(t / half);
        float hz = step % 2 == 0 ? 960.f : 770.f;
        phase += hz / kRate;
        phase -= std::floor(phase);
        float x = kTwoPi * phase;
        float square = std::sin(x) + std::sin(3 * x) / 3.f + std::sin(5 * x) / 5.f + std::sin(7 * x) / 7.f;
        // A short ramp at each tone change so the switch does not click.
        float inStep = t - static_cast<float>(step) * half;
        float gate = std::min({1.f, inStep / 0.004f, (half - inStep) / 0.004f});
        b[i] = soften.process(square) * gate;
    }
    normalise(b, 0.7f);
    fadeTail(b, 0.02f);
    return b;
}

Buffer applause() {
    // A crowd clapping: many people, each clapping at their own rate with a little
    // irregularity, every clap a short burst of band-passed noise at that person's hand
    // resonance. The crowd swells in and dies away.
    Rng rng("applause");
    const float length = 3.6f;
    Buffer b(static_cast<size_t>(samplesOf(length + 0.1f)), 0.f);
    const int people = 36;
    for (int p = 0; p < people; ++p) {
        float rate = rng.range(3.2f, 5.2f);
        float hz = rng.range(900.f, 2600.f), q = rng.range(1.f, 2.2f);
        float loud = rng.range(0.4f, 1.f);
        float start = rng.range(0.f, 0.35f), stop = length - rng.range(0.2f, 1.f);
        for (float t = start; t < stop; t += (1.f / rate) * rng.range(0.85f, 1.15f)) {
            float crowd = std::min(1.f, t / 0.4f) * std::min(1.f, (length - t) / 1.2f);
            addNoise(b, rng, t, 0.05f, Biquad::bandpass(hz * rng.range(0.9f, 1.1f), q), loud * crowd, 0.0005f,
                     rng.range(0.006f, 0.014f));
        }
    }
    reverb(b, 0.6f, 0.4f, 0.25f, 0.3f);
    normalise(b, 0.85f);
    fadeTail(b, 0.3f);
    return b;
}

Buffer buttonClick() {
    Rng rng("button_click");
    Buffer b(static_cast<size_t>(samplesOf(0.06f)), 0.f);
    addNoise(b, rng, 0, 0.004f, Biquad::highpass(3000.f), 0.6f, 0.0001f, 0.0008f);
    addMode(b, 0, 2100.f, 0.7f, 0.012f);
    addMode(b, 0, 3400.f, 0.3f, 0.006f);
    normalise(b, 0.6f);
    fadeTail(b, 0.005f);
    return b;
}

}  // namespace content::sounds::recipes
