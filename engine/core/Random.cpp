/*
 * Spreads a 64-bit seed over four words of state and draws everything else from next(). The float
 * range, directions and rotations build on value(), so one call may advance the state several
 * times.
 */
#include "engine/core/Random.h"

#include <cmath>

#include "engine/math/MathUtil.h"

namespace eng {
namespace {
uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint32_t rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
}  // namespace

void Random::setSeed(uint64_t seed) {
    uint64_t a = splitmix(seed), b = splitmix(seed);
    s_[0] = static_cast<uint32_t>(a);
    s_[1] = static_cast<uint32_t>(a >> 32);
    s_[2] = static_cast<uint32_t>(b);
    s_[3] = static_cast<uint32_t>(b >> 32);
    // An all-zero state would stay zero for ever, since next() only shifts, rotates and xors it.
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

uint32_t Random::next() {
    uint32_t result = rotl(s_[1] * 5, 7) * 9;
    uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 11);
    return result;
}

float Random::value() {
    // 24 bits over 2^24 - 1 steps, so that both 0 and 1 can come out.
    return static_cast<float>(next() >> 8) / 16777215.f;
}

float Random::range(float min, float max) {
    if (max < min) {
        float t = min;
        min = max;
        max = t;
    }
    return min + (max - min) * value();
}

int Random::range(int min, int max) {
    if (max <= min) return min;
    // Taken in 64 bits, as max - min may overflow an int. For -2 and 3 the span is 5; a draw of
    // 0x80000000 scales to 2, so the result is 0.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>((static_cast<uint64_t>(next()) * span) >> 32));
}

Vec3 Random::onUnitSphere() {
    float z = range(-1.f, 1.f);
    float a = range(0.f, 2 * kPi);
    float r = std::sqrt(std::fmax(0.f, 1 - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}

// The cube root spreads points evenly through the volume; a plain value() would crowd them at the
// centre.
Vec3 Random::insideUnitSphere() { return onUnitSphere() * std::cbrt(value()); }

Quat Random::rotation() { return Quat::angleAxis(range(0.f, 360.f), onUnitSphere()); }

}  // namespace eng
