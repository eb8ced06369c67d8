#include "engine/ui/Gui.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "UiFixture.h"

using eng::Gui;
using eng::Rect;

namespace {

// A menu with two buttons, like the character menus: counts the passes in which each
// reported a click.
class TwoButtonMenu : public eng::ComponentOf<TwoButtonMenu> {
public:
    std::shared_ptr<eng::GuiSkin> customSkin;
    bool showSecond = true;
    int firstClicks = 0, secondClicks = 0;
    void onGUI() override {
        Gui::setSkin(customSkin.get());
        if (Gui::button({490, 310, 280, 80}, "Cooking")) ++firstClicks;
        if (showSecond && Gui::button({430, 560, 400, 80}, "Select Another Ragdoll")) ++secondClicks;
        Gui::label({10, 10, 300, 30}, "DAMAGE 12");
    }
};

// Screen points for rectangles measured from the top-left of the 720-pixel-high screen.
eng::Vec2 fromTop(float x, float y) { return {x, 720 - y}; }

}  // namespace

TEST(ImmediateGui, ButtonReportsOneClickForPressAndReleaseInside) {
    UiFixture f;
    auto& menu = f.scene().createObject("menu").addComponent<TwoButtonMenu>();

    f.press(0, fromTop(600, 350));
    EXPECT_EQ(menu.firstClicks, 0);  // down alone is no click
    f.release(0);
    EXPECT_EQ(menu.firstClicks, 1);
    f.frames(3);
    EXPECT_EQ(menu.firstClicks, 1);  // true in that one pass only

    // Pressed inside, released outside: nothing. Pressed outside, released inside: nothing.
    f.press(0, fromTop(600, 350));
    f.move(0, fromTop(600, 500));
    f.release(0);
    f.press(0, fromTop(600, 500));
    f.move(0, fromTop(600, 350));
    f.release(0);
    EXPECT_EQ(menu.firstClicks, 1);

    // The mouse works the same; the second button hears only its own rectangle.
    f.tap(eng::Input::kMouse, fromTop(700, 600));
    EXPECT_EQ(menu.secondClicks, 1);
    EXPECT_EQ(menu.firstClicks, 1);

    // A button hidden between press and release loses the press; the other keeps working.
    f.press(0, fromTop(700, 600));
    menu.showSecond = false;
    f.release(0);
    menu.showSecond = true;
    f.frames();
    EXPECT_EQ(menu.secondClicks, 1);
}

TEST(ImmediateGui, PassRecordsWhatWasDrawnWithTheSkin) {
    UiFixture f;
    auto& menu = f.scene().createObject("menu").addComponent<TwoButtonMenu>();
    menu.customSkin = std::make_shared<eng::GuiSkin>();
    menu.customSkin->fontSize = 31;
    menu.customSkin->buttonNormal = eng::Color::rgb(10, 20, 30);
    f.frames();
    const auto& items = f.ui.guiItems();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].text, "Cooking");
    EXPECT_EQ(items[0].rect, (Rect{490, 310, 280, 80}));
    EXPECT_EQ(items[0].fontSize, 31);
    EXPECT_EQ(items[0].fill, eng::Color::rgb(10, 20, 30));
    EXPECT_EQ(items[2].kind, eng::GuiDrawItem::Kind::Label);

    // Pressed: the active colour; the next pass starts with the default skin again.
    menu.customSkin->buttonActive = eng::Color::rgb(1, 2, 3);
    f.press(0, fromTop(600, 350));
    EXPECT_EQ(f.ui.guiItems()[0].fill, eng::Color::rgb(1, 2, 3));
    menu.customSkin.reset();
    f.release(0);
    EXPECT_EQ(f.ui.guiItems()[0].fontSize, eng::GuiSkin{}.fontSize);
}

TEST(ImmediateGui, OutsideAPassNothingDrawsOrClicks) {
    UiFixture f;
    EXPECT_FALSE(Gui::inPass());
    EXPECT_FALSE(Gui::button({0, 0, 1280, 720}, "x"));
    Gui::label({0, 0, 10, 10}, "y");
    f.frames();
    EXPECT_TRUE(f.ui.guiItems().empty());
}
