#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "UiFixture.h"

namespace {

struct SliderFixture : UiFixture {
    SliderFixture() {
        auto& o = widget("slider", 100, 100, 500, 40);
        slider = &o.addComponent<eng::Slider>();
        slider->onValueChanged.add([this](float v) { heard.push_back(v); });
    }
    eng::Slider* slider;
    std::vector<float> heard;
};

// Sets a value through the console's path: the reflected "value" field.
class ValueWriter : public eng::Reflector {
public:
    explicit ValueWriter(float v) : v_(v) {}

protected:
    void visit(std::string_view name, float& f) override {
        if (name == "value") f = v_;
    }

private:
    float v_;
};

}  // namespace

TEST(Slider, NotifiesOnlyWhenTheValueReallyChanges) {
    SliderFixture f;
    f.slider->minValue = 0;
    f.slider->maxValue = 5;
    f.slider->wholeNumbers = true;
    struct Step {
        float set;
        float want;
        bool heard;
    } steps[] = {
        {2, 2, true},     {2, 2, false},                                        // the same value again: silent
        {2.4f, 2, false},                                                       // rounds back to the same whole number
        {2.6f, 3, true},  {9, 5, true},                                         // clamped to the maximum
        {7, 5, false},                                                          // clamped to the same maximum
        {-1, 0, true},    {std::numeric_limits<float>::quiet_NaN(), 0, false},  // ignored, not stored
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.set);
        size_t before = f.heard.size();
        f.slider->setValue(s.set);
        EXPECT_EQ(f.slider->value(), s.want);
        ASSERT_EQ(f.heard.size(), before + (s.heard ? 1 : 0));
        if (s.heard) {
            EXPECT_EQ(f.heard.back(), s.want);
        }
    }

    // Without notify: same clamping and rounding, nobody called; a later set to that
    // value is then no change either.
    f.heard.clear();
    f.slider->setValueWithoutNotify(3.7f);
    EXPECT_EQ(f.slider->value(), 4);
    f.slider->setValue(4);
    EXPECT_TRUE(f.heard.empty());

    // A console write of the field goes through the same rule.
    ValueWriter w(1.2f);
    f.slider->reflect(w);
    EXPECT_EQ(f.slider->value(), 1);
    EXPECT_EQ(f.heard, (std::vector<float>{1}));
}

TEST(Slider, ValueReadsUnderANewRangeAtOnce) {
    SliderFixture f;
    f.slider->minValue = 1;
    f.slider->maxValue = 5;
    EXPECT_EQ(f.slider->value(), 1);  // the untouched 0 is below the range
    f.slider->setValue(1);
    EXPECT_TRUE(f.heard.empty());
}

TEST(Slider, PointerPressAndDragSetTheValueAlongTheTrack) {
    SliderFixture f;
    f.slider->maxValue = 10;
    f.slider->wholeNumbers = true;
    f.press(0, {100 + 500 * 0.3f, 120});  // 30 % along
    EXPECT_EQ(f.slider->value(), 3);
    f.move(0, {100 + 500 * 0.32f, 120});  // still rounds to 3 (below the drag threshold too)
    f.move(0, {100 + 500 * 0.8f, 120});
    f.move(0, {2000, 120});  // past the end: clamped
    f.release(0);
    EXPECT_EQ(f.heard, (std::vector<float>{3, 8, 10}));

    // Not interactable: presses change nothing.
    f.slider->interactable = false;
    f.tap(0, {110, 120});
    EXPECT_EQ(f.slider->value(), 10);
}

TEST(Slider, FillAndHandleFollowTheValue) {
    SliderFixture f;
    auto& area = f.widget("area", 0, 0, 500, 40, &f.slider->gameObject());
    auto& handle = f.widget("handle", 0, 0, 20, 40, &area);
    auto& fill = f.widget("fill", 0, 0, 0, 40, &f.slider->gameObject());
    f.slider->handleRect = handle.getComponent<eng::RectTransform>();
    f.slider->fillRect = fill.getComponent<eng::RectTransform>();
    f.slider->setValue(0.25f);
    f.frames();
    EXPECT_NEAR(fill.getComponent<eng::RectTransform>()->anchorMax.x, 0.25f, 1e-6f);
    EXPECT_NEAR(handle.getComponent<eng::RectTransform>()->anchorMin.x, 0.25f, 1e-6f);
    // The handle's parent is the track: a press at 3/4 of it reads 0.75.
    f.press(0, {100 + 375, 120});
    EXPECT_NEAR(f.slider->value(), 0.75f, 1e-5f);
}
