#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "UiFixture.h"

using eng::Rect;
using eng::RectTransform;
using eng::Vec2;

namespace {

void expectRect(Rect got, Rect want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.width, want.width, 1e-3f);
    EXPECT_NEAR(got.height, want.height, 1e-3f);
}

}  // namespace

TEST(RectTransformLayout, AnchorsPivotAndSizeAtReferenceScreen) {
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, position, size;
        Rect want;
    } cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {540, 310, 200, 100}},
        {"top-right corner, pivot at its own corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -20},
         {100, 50},
         {1170, 650, 100, 50}},
        {"bottom-left with offset", {0, 0}, {0, 0}, {0, 0}, {30, 40}, {10, 10}, {30, 40, 10, 10}},
        {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {5, 0}, {-30, -20}, {20, 10, 1250, 700}},
        {"stretched horizontally, fixed height at the bottom",
         {0, 0},
         {1, 0},
         {0.5f, 0},
         {0, 0},
         {0, 60},
         {0, 0, 1280, 60}},
    };
    UiFixture f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& o = f.scene().createObject(c.what, f.canvasObject);
        auto& rt = o.addComponent<RectTransform>();
        rt.anchorMin = c.anchorMin;
        rt.anchorMax = c.anchorMax;
        rt.pivot = c.pivot;
        rt.anchoredPosition = c.position;
        rt.sizeDelta = c.size;
        expectRect(rt.screenRect(), c.want);
    }
}

TEST(RectTransformLayout, ChildrenFollowParentsAndTheCanvasScalesWithTheScreen) {
    UiFixture f;
    auto& panel = f.widget("panel", 100, 100, 400, 200);
    auto& child = f.scene().createObject("child", &panel);
    auto& rt = child.addComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = {1, 1};  // the panel's top-right corner
    rt.pivot = {1, 1};
    rt.sizeDelta = {50, 20};
    expectRect(rt.screenRect(), {450, 280, 50, 20});

    // Twice the reference in both directions: everything doubles.
    f.engine.screen().width = 2560;
    f.engine.screen().height = 1440;
    EXPECT_NEAR(f.canvas->scaleFactor(), 2.f, 1e-5f);
    expectRect(rt.screenRect(), {900, 560, 100, 40});

    // A phone in portrait, match 0.5: the geometric mean of the width and height ratios.
    f.engine.screen().width = 720;
    f.engine.screen().height = 1280;
    EXPECT_NEAR(f.canvas->scaleFactor(), std::sqrt((720.f / 1280.f) * (1280.f / 720.f)), 1e-5f);
    f.canvas->matchWidthOrHeight = 0;
    EXPECT_NEAR(f.canvas->scaleFactor(), 720.f / 1280.f, 1e-5f);

    // Local coordinates are canvas units relative to the pivot, whatever the scale.
    f.engine.screen().width = 2560;
    f.engine.screen().height = 1440;
    f.canvas->matchWidthOrHeight = 0.5f;
    Rect s = rt.screenRect();
    Vec2 local = rt.screenToLocal({s.x, s.y});  // bottom-left corner; pivot is top-right
    EXPECT_NEAR(local.x, -50, 1e-3f);
    EXPECT_NEAR(local.y, -20, 1e-3f);
    expectRect(rt.rect(), {-50, -20, 50, 20});
}

// While a banner strip covers the bottom of the screen the canvas lays out above it and
// shrinks with the room left, never taller than that room: a button near the bottom of a
// centred layout, which fits the full screen, still lies wholly above the strip, on a
// phone held either way too.
TEST(RectTransformLayout, ACentredLayoutStaysAboveTheBannerStrip) {
    UiFixture f;
    auto& o = f.scene().createObject("back", f.canvasObject);
    auto& rt = o.addComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = rt.pivot = {0.5f, 0.5f};
    rt.anchoredPosition = {0, -300};
    rt.sizeDelta = {200, 80};
    expectRect(rt.screenRect(), {540, 20, 200, 80});

    for (const Vec2 size : {Vec2{1280, 720}, Vec2{1920, 1080}, Vec2{390, 844}, Vec2{844, 390}}) {
        f.engine.screen().width = static_cast<int>(size.x);
        f.engine.screen().height = static_cast<int>(size.y);
        const float full = f.canvas->scaleFactor();
        const int banner = static_cast<int>(56 * size.y / 720);
        f.engine.screen().bottomInset = banner;
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        const float room = size.y - static_cast<float>(banner);
        EXPECT_NEAR(f.canvas->scaleFactor(), std::min(std::sqrt((size.x / 1280) * (room / 720)), room / 720), 1e-5f);
        EXPECT_LT(f.canvas->scaleFactor(), full);
        EXPECT_GE(rt.screenRect().y, static_cast<float>(banner));
        // The reference height fits: the layout's top and bottom edges lie on the screen.
        EXPECT_LE(720 * f.canvas->scaleFactor(), room + 1e-3f);
        f.engine.screen().bottomInset = 0;
    }
}
