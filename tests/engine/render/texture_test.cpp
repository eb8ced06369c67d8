#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/render/ProceduralTexture.h"

using namespace eng;

namespace {
constexpr int kSize = 128;

uint64_t fingerprint(const std::vector<uint8_t>& px) {
    uint64_t h = 1469598103934665603ull;
    for (uint8_t b : px) h = (h ^ b) * 1099511628211ull;
    return h;
}

int grey(const std::vector<uint8_t>& px, int x, int y) {
    size_t i = (static_cast<size_t>(y) * kSize + static_cast<size_t>(x)) * 4;
    return (px[i] + px[i + 1] + px[i + 2]) / 3;
}
}  // namespace

// Every pattern has visible detail, tiles without a seam (the step across the wrap is
// like any step inside), and differs from the others.
TEST(ProceduralTexture, PatternsHaveDetailTileSeamlesslyAndDiffer) {
    std::set<uint64_t> seen;
    for (int k = 1; k < static_cast<int>(Texture::Count); ++k) {
        auto kind = static_cast<Texture>(k);
        SCOPED_TRACE(k);
        std::vector<uint8_t> px = generateTexture(kind, kSize);
        ASSERT_EQ(px.size(), static_cast<size_t>(kSize * kSize * 4));
        EXPECT_EQ(fingerprint(px), fingerprint(generateTexture(kind, kSize))) << "same kind, same pixels";

        int lo = 255, hi = 0;
        double acrossX = 0, acrossY = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                int g = grey(px, x, y);
                lo = std::min(lo, g), hi = std::max(hi, g);
                EXPECT_EQ(px[(static_cast<size_t>(y) * kSize + static_cast<size_t>(x)) * 4 + 3], 255);
            }
        // The roughest boundary between neighbouring columns (rows) inside the picture:
        // pattern edges such as grout lines count, so the wrap may be as sharp as those.
        double roughestX = 0, roughestY = 0;
        for (int j = 0; j + 1 < kSize; ++j) {
            double sx = 0, sy = 0;
            for (int i = 0; i < kSize; ++i) {
                sx += std::abs(grey(px, j, i) - grey(px, j + 1, i));
                sy += std::abs(grey(px, i, j) - grey(px, i, j + 1));
            }
            roughestX = std::max(roughestX, sx / kSize);
            roughestY = std::max(roughestY, sy / kSize);
        }
        for (int i = 0; i < kSize; ++i) {
            acrossX += std::abs(grey(px, kSize - 1, i) - grey(px, 0, i));
            acrossY += std::abs(grey(px, i, kSize - 1) - grey(px, i, 0));
        }
        EXPECT_GT(hi - lo, 15) << "no visible pattern";
        EXPECT_GT(lo, 60) << "too dark to keep the material's colour";
        EXPECT_LE(acrossX / kSize, roughestX * 1.05 + 1) << "seam at the left and right edges";
        EXPECT_LE(acrossY / kSize, roughestY * 1.05 + 1) << "seam at the top and bottom edges";
        EXPECT_TRUE(seen.insert(fingerprint(px)).second) << "same pixels as another pattern";
    }
    std::vector<uint8_t> none = generateTexture(Texture::None, 4);
    for (uint8_t b : none) EXPECT_EQ(b, 255);
}
