/*
 * Builds sounds by summing events into a mono buffer and then reshaping the whole. The add
 * functions each layer one mode, thump or noise burst at a given time, lengthening the buffer when
 * the event runs past its end. Saturation and reverb change the level, so normalising belongs
 * after them, with the tail fade last. Noise draws from the caller's generator, so adding,
 * removing or reordering bursts alters every random value drawn later from it.
 */
#include "content/sounds/Dsp.h"

#include <algorithm>
#include <array>
#include <memory>

namespace content::sounds::dsp {

// Folds the name into the state byte by byte, so equal names give equal sequences. The unsigned
// cast keeps bytes above 127 the same whether char is signed or not.
Rng::Rng(std::string_view name) : s_(1469598103934665603ull) {
    for (char c : name) s_ = (s_ ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    // Zero is a fixed point of the xorshift: next() would return 0 forever.
    if (!s_) s_ = 1;
}

// At 0 Hz or half the sample rate sin(w) vanishes and the filter loses its damping, so sweeps are
// held within 10 to 19845 Hz.
static float clampHz(float hz) { return std::clamp(hz, 10.f, 0.45f * kRate); }

// Dividing by a0 here spares process() the division. The delay state z1_ and z2_ is left alone, so
// a sweep carries on without a jump.
void Biquad::set(float b0, float b1, float b2, float a0, float a1, float a2) {
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = a1 / a0;
    a2_ = a2 / a0;
}

void Biquad::setLowpass(float hz, float q) {
    float w = kTwoPi * clampHz(hz) / kRate, c = std::cos(w), alpha = std::sin(w) / (2.f * q);
    set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::setHighpass(float hz, float q) {
    float w = kTwoPi * clampHz(hz) / kRate, c = std::cos(w), alpha = std::sin(w) / (2.f * q);
    set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::setBandpass(float hz, float q) {
    float w = kTwoPi * clampHz(hz) / kRate, c = std::cos(w), alpha = std::sin(w) / (2.f * q);
    set(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::lowpass(float hz, float q) {
    Biquad f;
    f.setLowpass(hz, q);
    return f;
}
Biquad Biquad::highpass(float hz, float q) {
    Biquad f;
    f.setHighpass(hz, q);
    return f;
}
Biquad Biquad::bandpass(float hz, float q) {
    Biquad f;
    f.setBandpass(hz, q);
    return f;
}

static void ensure(Buffer& b, size_t n) {
    if (b.size() < n) b.resize(n, 0.f);
}

void addMode(Buffer& b, float at, float hz, float amp, float tau, float attack) {
    // Leaves before ensure(), so a skipped mode does not lengthen the buffer either.
    if (hz >= 0.45f * kRate || amp == 0) return;
    // A mode is inaudible once it fell 60 dB; render no further.
    int start = samplesOf(at), n = samplesOf(attack + tau * 6.9f);
    ensure(b, static_cast<size_t>(start + n));
    // Rotating phasor: one complex multiply per sample instead of a sin() call.
    float w = kTwoPi * hz / kRate, cr = std::cos(w), ci = std::sin(w);
    // The imaginary part is the sine; it starts at 0, so the mode enters without a step.
    float re = 1, im = 0;
    float decay = std::exp(-1.f / (tau * kRate)), env = 1;
    int attackN = std::max(1, samplesOf(attack));
    for (int i = 0; i < n; ++i) {
        float a = i < attackN ? static_cast<float>(i) / attackN : (env *= decay);
        b[static_cast<size_t>(start + i)] += amp * a * im;
        float nre = re * cr - im * ci;
        im = re * ci + im * cr;
        re = nre;
        // Rounding makes the phasor's length drift, which would slowly change the loudness.
        if ((i & 4095) == 4095) {  // keep the phasor on the unit circle
            float m = 1.f / std::sqrt(re * re + im * im);
            re *= m;
            im *= m;
        }
    }
}

void addThump(Buffer& b, float at, float hz0, float hz1, float glide, float amp, float tau, float attack) {
    int start = samplesOf(at), n = samplesOf(attack + tau * 6.9f);
    ensure(b, static_cast<size_t>(start + n));
    float phase = 0;
    for (int i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / kRate;
        float hz = hz1 + (hz0 - hz1) * std::exp(-t / glide);
        // Phase is accumulated because the pitch moves; sin(kTwoPi * hz * t) would give wrong
        // frequencies during the glide.
        phase += kTwoPi * hz / kRate;
        b[static_cast<size_t>(start + i)] += amp * strike(t, attack, tau) * std::sin(phase);
    }
}

void addNoise(Buffer& b, Rng& rng, float at, float length, Biquad filter, float amp, float attack, float tau) {
    // The shorter limit wins: length 0.1, attack 0.0003 and tau 0.012 render 0.0831 s.
    int start = samplesOf(at), n = samplesOf(std::min(length, attack + tau * 6.9f));
    ensure(b, static_cast<size_t>(start + n));
    for (int i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / kRate;
        b[static_cast<size_t>(start + i)] += amp * strike(t, attack, tau) * filter.process(rng.bipolar());
    }
}

void normalise(Buffer& b, float peak) {
    float m = 0;
    for (float s : b) m = std::max(m, std::fabs(s));
    if (m < 1e-9f) return;
    float g = peak / m;
    for (float& s : b) s *= g;
}

void fadeTail(Buffer& b, float seconds) {
    size_t n = std::min(b.size(), static_cast<size_t>(samplesOf(seconds)));
    // Counts back from the end, so the last sample becomes exactly 0. An empty buffer gives n = 0
    // and skips the division.
    for (size_t i = 0; i < n; ++i) b[b.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
}

void trimTail(Buffer& b) {
    size_t end = b.size();
    while (end > 0 && std::fabs(b[end - 1]) < 0.001f) --end;
    b.resize(end);
    fadeTail(b, 0.005f);
}

void saturate(Buffer& b, float drive) {
    // Scales so that an input of 1 stays 1; with drive 1.8, 0.5 rises to about 0.76. Drive must
    // not be 0.
    float norm = 1.f / std::tanh(drive);
    for (float& s : b) s = std::tanh(drive * s) * norm;
}

namespace {
class Comb {
public:
    Comb(int length, float feedback, float damping)
        : buf_(static_cast<size_t>(length), 0.f), fb_(feedback), damp_(damping) {}
    float process(float x) {
        float y = buf_[i_];
        // One-pole lowpass inside the loop: high frequencies fade faster with each pass.
        store_ = y * (1 - damp_) + store_ * damp_;
        buf_[i_] = x + store_ * fb_;
        if (++i_ == buf_.size()) i_ = 0;
        return y;
    }

private:
    std::vector<float> buf_;
    float fb_, damp_, store_ = 0;
    size_t i_ = 0;
};

class Allpass {
public:
    explicit Allpass(int length) : buf_(static_cast<size_t>(length), 0.f) {}
    float process(float x) {
        float b = buf_[i_];
        buf_[i_] = x + b * 0.5f;
        if (++i_ == buf_.size()) i_ = 0;
        return b - x;
    }

private:
    std::vector<float> buf_;
    size_t i_ = 0;
};
}  // namespace

void reverb(Buffer& b, float size, float damping, float wet, float tail) {
    // Mutually prime delays (in samples at 44.1 kHz) so the echoes do not pile up on a beat.
    static constexpr std::array<int, 6> kCombs = {1116, 1188, 1277, 1356, 1422, 1491};
    static constexpr std::array<int, 3> kAllpasses = {556, 441, 341};
    // Stays between 0.7 and 0.98, below 1, so the echoes die out; size 0.75 gives 0.91.
    float feedback = 0.7f + 0.28f * std::clamp(size, 0.f, 1.f);
    std::vector<Comb> combs;
    for (int len : kCombs) combs.emplace_back(len, feedback, damping);
    std::vector<Allpass> allpasses;
    for (int len : kAllpasses) allpasses.emplace_back(len);
    // Grown before the loop, so the added silence gives the room time to ring out.
    ensure(b, b.size() + static_cast<size_t>(samplesOf(tail)));
    for (float& s : b) {
        float in = s * 0.12f, out = 0;
        for (Comb& c : combs) out += c.process(in);
        for (Allpass& a : allpasses) out = a.process(out);
        s += wet * out;
    }
}

void mixInto(Buffer& dst, const Buffer& src, float at, float gain) {
    size_t start = static_cast<size_t>(samplesOf(at));
    ensure(dst, start + src.size());
    for (size_t i = 0; i < src.size(); ++i) dst[start + i] += gain * src[i];
}

void makeLoop(Buffer& b, float seconds) {
    // Capped at half the buffer so that the head and the tail being blended never overlap.
    size_t x = std::min(b.size() / 2, static_cast<size_t>(samplesOf(seconds)));
    if (x == 0) return;
    size_t body = b.size() - x;
    // Equal-power crossfade of the extra tail into the head, then drop the tail.
    for (size_t i = 0; i < x; ++i) {
        float f = static_cast<float>(i) / static_cast<float>(x);
        // At i = 0 this is purely b[body], the sample that followed the last one kept, so the wrap
        // is continuous.
        b[i] = b[i] * std::sin(0.5f * kPi * f) + b[body + i] * std::cos(0.5f * kPi * f);
    }
    b.resize(body);
}

eng::AudioClipPtr toClip(std::string name, Buffer samples) {
    auto clip = std::make_shared<eng::AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = kRate;
    clip->samples = std::move(samples);
    return clip;
}

}  // namespace content::sounds::dsp
