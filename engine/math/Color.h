/*
 * Holds a four-channel float colour as a plain value type, with mostly constexpr-friendly helpers
 * for building, comparing and dimming it.
 */
#pragma once

namespace eng {

// Linear RGBA, each channel 0..1.
struct Color {
    // A default colour is opaque white, which leaves another colour unchanged when multiplied into
    // it.
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    // Alpha is left alone, so dimming a colour does not make it more transparent.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a}; }

    // From 0..255 sRGB-ish bytes, as colours are usually picked.
    static constexpr Color rgb(int r, int g, int b, int a = 255) {
        // Plain division with no clamping or gamma curve: 128 becomes about 0.502.
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

}  // namespace eng
