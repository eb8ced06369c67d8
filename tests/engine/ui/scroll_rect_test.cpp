#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/ScrollRect.h"

using eng::Vec2;

namespace {

void expectNear(Vec2 got, Vec2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
}

}  // namespace

// A touch stick: a 100x100 knob inside a 300x300 pad; the pad scrolls the knob.
TEST(ScrollRect, KnobInAPadReportsItsNormalisedPosition) {
    UiFixture f;
    auto& pad = f.widget("pad", 100, 100, 300, 300);
    auto& knob = f.widget("knob", 100, 100, 100, 100, &pad);  // centred
    auto& scroll = pad.addComponent<eng::ScrollRect>();
    scroll.content = knob.getComponent<eng::RectTransform>();
    std::vector<Vec2> heard;
    scroll.onValueChanged.add([&](Vec2 v) { heard.push_back(v); });

    expectNear(scroll.normalizedPosition(), {0.5f, 0.5f});

    // Dragging right and up moves the knob with the finger (12 + 50 px right, 50 px up
    // of a 200 px range each way), and the position falls toward 0 on both axes.
    f.press(3, {250, 250});
    f.move(3, {262, 250});  // past the 10 px threshold: the drag begins
    f.move(3, {312, 300});
    expectNear(scroll.normalizedPosition(), {0.19f, 0.25f});
    ASSERT_EQ(heard.size(), 2u);
    expectNear(heard.back(), {0.19f, 0.25f});

    // Held within the pad: far past the edge reads 0 (right) and 1 (down).
    f.move(3, {900, -600});
    expectNear(scroll.normalizedPosition(), {0, 1});
    f.release(3);

    scroll.setNormalizedPosition({0.5f, 0.5f});
    expectNear(scroll.normalizedPosition(), {0.5f, 0.5f});
    EXPECT_NEAR(knob.getComponent<eng::RectTransform>()->anchoredPosition.x, 100, 1e-3f);

    // An axis that cannot move reads the middle.
    scroll.content->sizeDelta = {300, 100};
    EXPECT_NEAR(scroll.normalizedPosition().x, 0.5f, 1e-6f);
}

TEST(ScrollRect, ASecondFingerDoesNotTakeOverTheDrag) {
    UiFixture f;
    auto& pad = f.widget("pad", 0, 0, 600, 600);
    auto& knob = f.widget("knob", 250, 250, 100, 100, &pad);
    auto& scroll = pad.addComponent<eng::ScrollRect>();
    scroll.content = knob.getComponent<eng::RectTransform>();
    scroll.vertical = false;

    f.press(0, {300, 300});
    f.move(0, {320, 300});
    f.press(1, {100, 100});
    f.move(1, {140, 100});  // begins its own drag on the same pad: ignored
    f.move(0, {340, 300});
    // Only finger 0's two 20 px moves moved the knob.
    EXPECT_NEAR(knob.getComponent<eng::RectTransform>()->anchoredPosition.x, 290, 1e-3f);
    EXPECT_NEAR(knob.getComponent<eng::RectTransform>()->anchoredPosition.y, 250, 1e-3f);
}
