/*
 * Checks how generated pictures turn colour values into bytes, and that a failed load returns null
 * with a reason if asked.
 */
#include "engine/ui/Picture.h"

#include <gtest/gtest.h>

#include <string>

TEST(Picture, GeneratedPixelsSampleCentresFromTheTopLeft) {
    auto pic =
        eng::Picture::generate(2, 2, [](float u, float v) { return eng::Color(u, v, 0, u > 0.5f ? 1.f : 0.5f); });
    ASSERT_EQ(pic->rgba.size(), 16u);
    // Pixel (1, 0): u = 0.75, v = 0.25.
    const uint8_t* p = &pic->rgba[4];
    // Four bytes a pixel, so pixel (1, 0) starts at byte 4. Channels round to nearest: 0.75 * 255
    // = 191.25 gives 191, and 0.25 * 255 = 63.75 gives 64, where truncation would give 63.
    EXPECT_EQ(p[0], 191);
    EXPECT_EQ(p[1], 64);
    EXPECT_EQ(p[3], 255);
    EXPECT_EQ(pic->rgba[3], 128);  // pixel (0, 0) is half transparent
    // Out-of-range colours clamp instead of wrapping around a byte.
    auto hot = eng::Picture::generate(1, 1, [](float, float) { return eng::Color(3, -1, 0.5f); });
    EXPECT_EQ(hot->rgba[0], 255);
    EXPECT_EQ(hot->rgba[1], 0);
}

TEST(Picture, UnreadableFileGivesNoPictureAndAReason) {
    std::string error;
    EXPECT_EQ(eng::Picture::load("/nonexistent/picture.png", &error), nullptr);
    EXPECT_NE(error.find("/nonexistent/picture.png"), std::string::npos);
    EXPECT_EQ(eng::Picture::load("/etc/hostname"), nullptr);  // not a picture
}
