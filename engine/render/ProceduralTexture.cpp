/*
 * Builds RGBA pixels for each texture kind from arithmetic alone. generateTexture() walks the
 * image, asks shade() for a colour at each pixel's centre in the unit square, and converts it to
 * bytes. shade() layers hashed values, lattice noise and distances to seams. Nothing is random at
 * run time: results depend only on coordinates and fixed seeds, so the same kind and size repeat
 * the same image, and changing a seed or constant changes its look.
 */
#include "engine/render/ProceduralTexture.h"

#include <algorithm>
#include <cmath>

#include "engine/math/MathUtil.h"

namespace eng {
namespace {

// Unsigned overflow wraps by definition, which the multiplications rely on. The shifts feed high
// bits back into the low ones that hash01() keeps.
uint32_t hash(uint32_t x, uint32_t y, uint32_t seed) {
    uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h;
}

float hash01(uint32_t x, uint32_t y, uint32_t seed) {
    // A float holds 24-bit integers exactly, so the low 24 bits divided by their maximum give
    // 0..1, both ends included.
    return static_cast<float>(hash(x, y, seed) & 0xffffff) / 16777215.f;
}

// The slope is zero at 0 and 1, so neighbouring noise cells meet without a visible crease.
float smooth(float t) { return t * t * (3 - 2 * t); }

// Value noise on a lattice of `px` by `py` cells across the unit square, wrapping at
// the edges so the texture tiles. Different counts stretch it (streaks, grain).
float noise(float u, float v, int px, int py, uint32_t seed) {
    float x = u * static_cast<float>(px), y = v * static_cast<float>(py);
    float fx = std::floor(x), fy = std::floor(y);
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float tx = smooth(x - fx), ty = smooth(y - fy);
    auto at = [&](int i, int j) {
        // The second modulo also brings negative indices into range: with px 4, index 4 becomes 0
        // and -1 becomes 3.
        auto wi = static_cast<uint32_t>(((i % px) + px) % px);
        auto wj = static_cast<uint32_t>(((j % py) + py) % py);
        return hash01(wi, wj, seed);
    };
    float a = lerp(at(ix, iy), at(ix + 1, iy), tx);
    float b = lerp(at(ix, iy + 1), at(ix + 1, iy + 1), tx);
    return lerp(a, b, ty);
}

float noise(float u, float v, int period, uint32_t seed) { return noise(u, v, period, period, seed); }

// Fractal sum of octaves, 0..1.
float fbm(float u, float v, int px, int py, int octaves, uint32_t seed) {
    float sum = 0, amp = 0.5f, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        // Doubling the cell count keeps it whole, so every octave still wraps at the edges: 8
        // cells become 16, then 32. The seed step gives each octave its own pattern.
        sum += noise(u, v, px << o, py << o, seed + static_cast<uint32_t>(o) * 101u) * amp;
        norm += amp;
        amp *= 0.5f;
    }
    // Dividing by the summed weights restores the 0..1 range; three octaves weigh 0.5 + 0.25 +
    // 0.125 = 0.875.
    return sum / norm;
}

float fbm(float u, float v, int period, int octaves, uint32_t seed) { return fbm(u, v, period, period, octaves, seed); }

float wrap01(float x) { return x - std::floor(x); }

// Distance (0..0.5) from x to the nearest multiple of 1/n, in cells.
float lineDistance(float x, int n) {
    // With n 4, x 0.3 gives 1.2 cells and x 0.45 gives 1.8; both are 0.2 from a line.
    float f = wrap01(x * static_cast<float>(n));
    return std::min(f, 1 - f);
}

struct Rgb {
    float r, g, b;
};
Rgb grey(float v) { return {v, v, v}; }

Rgb shade(Texture kind, float u, float v) {
    switch (kind) {
        case Texture::None:
        case Texture::Count: return grey(1);
        case Texture::Checker: {
            int cu = static_cast<int>(std::floor(u * 4)), cv = static_cast<int>(std::floor(v * 4));
            // The parity of the cell sum alternates the squares. The count of 4 is even, so the
            // alternation carries on across the wrap.
            float base = ((cu + cv) & 1) ? 1.f : 0.62f;
            return grey(base * (0.94f + 0.06f * fbm(u, v, 8, 3, 1)));
        }
        case Texture::Wood: {
            const int planks = 4;
            int plank = static_cast<int>(std::floor(u * planks));
            // Staggered plank ends: each plank has its own joint offset along v.
            float offset = hash01(static_cast<uint32_t>(plank), 0, 7);
            float pv = wrap01(v + offset);
            float pu = wrap01(u * planks);
            // A seed per plank makes the grain break at the long seams instead of running through
            // them.
            float grain = fbm(u, v, 16, 4, 4, 3 + static_cast<uint32_t>(plank));
            // The factor 7 is in half turns, so about three and a half bands cross a plank, bent
            // by the grain and shifted by its offset.
            float rings = 0.5f + 0.5f * std::sin((pu * 7 + grain * 9 + offset * 20) * 2 * kPi / 2);
            float tone = 0.78f + 0.14f * rings + 0.1f * (hash01(static_cast<uint32_t>(plank), 1, 9) - 0.5f);
            float fibres = 0.93f + 0.07f * noise(u, v, 128, 32, 5);
            // Pixels here are those of a 256-pixel image, so seams keep their proportion at other
            // sizes.
            float seamU = std::min(pu, 1 - pu) * 256 / planks;  // pixels to the long seam
            float seamV = std::min(pv, 1 - pv) * 256;
            float seam = clamp01(std::min(seamU, seamV) / 1.5f);
            float t = tone * fibres * (0.55f + 0.45f * seam);
            return {t, t * 0.97f, t * 0.93f};
        }
        case Texture::Tiles: {
            const int n = 4;
            float d = std::min(lineDistance(u, n), lineDistance(v, n)) * 256 / n;  // pixels to grout
            // 0 in the grout up to 1.2 pixels from the line, 1 on the tile from 2.4, with a soft
            // edge between: 1.8 gives 0.5.
            float grout = clamp01((d - 1.2f) / 1.2f);
            int ti = static_cast<int>(std::floor(u * n)), tj = static_cast<int>(std::floor(v * n));
            float tile = 0.92f + 0.06f * hash01(static_cast<uint32_t>(ti), static_cast<uint32_t>(tj), 11) +
                         0.03f * fbm(u, v, 16, 2, 12);
            // A soft bevel: tiles darken slightly toward their edges.
            float bevel = 0.94f + 0.06f * clamp01((d - 1.2f) / 5.f);
            return grey(lerp(0.55f, tile * bevel, grout));
        }
        case Texture::Stripes: {
            float s = 0.5f + 0.5f * std::cos(u * 8 * 2 * kPi);
            float t = 0.84f + 0.14f * smooth(clamp01((s - 0.3f) / 0.4f));
            return grey(t * (0.96f + 0.04f * fbm(u, v, 32, 2, 13)));
        }
        case Texture::Noise: return grey(0.87f + 0.13f * fbm(u, v, 8, 5, 17));
        case Texture::Fabric: {
            float weaveU = 0.5f + 0.5f * std::sin(u * 96 * 2 * kPi);
            float weaveV = 0.5f + 0.5f * std::sin(v * 96 * 2 * kPi);
            // Parity picks which thread lies on top in each cell, making a plain over-and-under
            // weave.
            bool over = (static_cast<int>(std::floor(u * 96)) + static_cast<int>(std::floor(v * 96))) & 1;
            float w = over ? weaveU : weaveV;
            return grey((0.8f + 0.14f * w) * (0.9f + 0.1f * fbm(u, v, 8, 3, 19)));
        }
        case Texture::Grass: {
            float patches = fbm(u, v, 4, 3, 23);
            // The first call stretches its cells along v, which makes blades; the second is the
            // square overload, with 64 cells each way and seed 31.
            float blades = noise(u, v, 128, 32, 29) * 0.6f + noise(u, v, 64, 31) * 0.4f;
            float t = 0.62f + 0.25f * patches + 0.2f * blades;
            return {t * 0.95f, t, t * 0.85f};
        }
        case Texture::Metal: {
            // Few cells along u and many along v draw the noise out into fine lines running along
            // u.
            float streak = noise(u, v, 2, 256, 37) * 0.6f + noise(u, v, 4, 64, 41) * 0.4f;
            return grey(0.84f + 0.12f * streak + 0.04f * fbm(u, v, 4, 2, 43));
        }
        case Texture::Brick: {
            const int rows = 4;
            int row = static_cast<int>(std::floor(v * rows));
            float bu = u * 2 + (row & 1) * 0.5f;  // two bricks a row, every other row shifted
            int brick = static_cast<int>(std::floor(bu));
            // A brick is 128 pixels wide and a row 64 high, so both distances are in the same unit
            // and joints come out equally thick both ways.
            float du = std::min(wrap01(bu), 1 - wrap01(bu)) * 128;
            float dv = lineDistance(v, rows) * 256 / rows;
            float mortar = clamp01((std::min(du, dv) - 1.5f) / 1.2f);
            float tone = 0.8f + 0.16f * hash01(static_cast<uint32_t>(brick & 1023), static_cast<uint32_t>(row), 47);
            float grit = 0.9f + 0.1f * fbm(u, v, 32, 3, 53);
            float t = lerp(0.62f, tone * grit, mortar);
            // Here mortar is 1 on the brick and 0 in the joint, so the warm tint goes to the brick
            // face.
            return mortar > 0.5f ? Rgb{t, t * 0.92f, t * 0.86f} : grey(t * 1.1f);
        }
        case Texture::Concrete: {
            float speck = hash01(static_cast<uint32_t>(u * 256), static_cast<uint32_t>(v * 256), 59);
            // About 4 in 100 points become dark pits and 3 in 100 light flecks.
            float s = speck > 0.96f ? 0.8f : (speck < 0.03f ? 1.06f : 1.f);
            return grey((0.78f + 0.2f * fbm(u, v, 8, 5, 61)) * s);
        }
        case Texture::Sand: {
            float warp = fbm(u, v, 4, 3, 67);
            // Twelve whole turns along v let the ripples meet at the wrap; the noise bends them by
            // up to 2.5 turns.
            float ripple = 0.5f + 0.5f * std::sin((v * 12 + warp * 2.5f) * 2 * kPi);
            float grain = hash01(static_cast<uint32_t>(u * 256), static_cast<uint32_t>(v * 256), 71);
            float t = 0.82f + 0.08f * ripple + 0.08f * grain;
            return {t, t * 0.98f, t * 0.94f};
        }
        case Texture::Marble: {
            float turbulence = fbm(u, v, 4, 5, 73);
            // Whole turns along u and v keep the veins continuous across the wrap.
            float vein = std::fabs(std::sin((u + v + turbulence * 1.8f) * 2 * kPi));
            // The fourth root lifts most values towards 1 and leaves thin dark veins near zero:
            // 0.0625 becomes 0.5.
            float t = 0.72f + 0.28f * std::pow(vein, 0.25f);
            return grey(t * (0.97f + 0.03f * fbm(u, v, 16, 2, 79)));
        }
        case Texture::Carpet: {
            float fibre = noise(u, v, 256, 83) * 0.5f + noise(u, v, 128, 89) * 0.5f;
            return grey(0.8f + 0.14f * fibre + 0.06f * fbm(u, v, 8, 2, 97));
        }
    }
    return grey(1);
}

// Some patterns go above 1, such as grass at up to 1.07. Unclamped, that would be 273 and wrap to
// 17, a dark dot in a bright spot.
uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(clamp01(v) * 255.f)); }

}  // namespace

std::vector<uint8_t> generateTexture(Texture kind, int size) {
    // Zero and negative sizes become 1, so the divisions below are defined and the result holds at
    // least one pixel.
    size = std::max(size, 1);
    std::vector<uint8_t> px(static_cast<size_t>(size) * static_cast<size_t>(size) * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Sampling at centres keeps u and v off the edges 0 and 1: size 4 gives 0.125, 0.375,
            // 0.625 and 0.875.
            float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size);
            float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size);
            Rgb c = shade(kind, u, v);
            // Widening before multiplying keeps the byte index from overflowing int on large
            // images.
            size_t i = (static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)) * 4;
            px[i] = toByte(c.r);
            px[i + 1] = toByte(c.g);
            px[i + 2] = toByte(c.b);
            px[i + 3] = 255;
        }
    }
    return px;
}

}  // namespace eng
