// Where the immediate-GUI menus put their buttons: the laid-out rectangles on the
// 1280x720 screen they were made for, odd sizes, and smaller screens, where the whole
// menu shrinks about the centre so that every button stays on screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/menus/CharacterMenus.h"
#include "game/menus/Choosers.h"
#include "game/menus/MenuLayout.h"
#include "game/menus/Pause.h"

namespace {

using game::MenuButton;

// Pairs a menu's name, used in failure messages, with a view of its buttons. The tests below take
// these from everyMenu, ask menuScale for one scale per menu and screen, then pass that same scale
// to menuRect for each button. The span owns nothing, so the button tables must outlive it.
struct Menu {
    const char* name;
    std::span<const MenuButton> buttons;
};

std::vector<Menu> everyMenu() {
    static const game::buttonmenu chooser;
    static const game::menustartselectragdoll monsters;
    std::vector<Menu> out = {{"character chooser", chooser.kind().buttons},
                             {"monster chooser", monsters.kind().buttons},
                             {"pause", game::Pause::buttons()}};
    // The index picks the name and, cast to Character, the buttons, so kCharacterMenus must keep
    // the order of the enum's values or a failure would name the wrong menu.
    for (int c = 0; c < game::catalogue::kCharacters; ++c)
        out.push_back({game::catalogue::kCharacterMenus[c],
                       game::characterMenuButtons(static_cast<game::catalogue::Character>(c))});
    return out;
}

// Compares the label's text, not its pointer, and the first match wins. The reference points into
// the menu's own table, so it stays valid after the span parameter is gone. A misspelt label
// throws, which fails the test instead of comparing a wrong rectangle.
const MenuButton& named(std::span<const MenuButton> buttons, const std::string& label) {
    for (const MenuButton& b : buttons)
        if (label == b.label) return b;
    throw std::runtime_error("no button " + label);
}

TEST(MenuLayout, ButtonsSitWhereTheLayoutPutsThemOnTheScreenItWasMadeFor) {
    struct Case {
        int width, height;
        std::span<const MenuButton> menu;
        const char* label;
        eng::Rect expected;
    };
    const auto man = game::characterMenuButtons(game::catalogue::Man);
    // Positions are kept relative to the screen's centre. Nightmare at 1920x1080 starts at x 500 =
    // 960 - 460 and y 635 = 540 + 95, so at 1280x720 the same offsets would give 180 and 455.
    const Case cases[] = {
        {1280, 720, man, "Cooking", {490, 310, 280, 80}},
        {1280, 720, man, "Select Another Ragdoll", {430, 560, 400, 80}},
        // An odd width halves to the same centre.
        {1281, 720, man, "Cooking", {490, 310, 280, 80}},
        {1280, 720, game::Pause::buttons(), "RESUME", {220, 632, 216, 80}},
        {1280, 720, game::Pause::buttons(), "Soldier sleeping", {224, 102, 272, 80}},
        {1280, 720, game::Pause::buttons(), "Alien sleeping", {784, 542, 272, 80}},
        {1280, 720, game::Pause::buttons(), "More levels", {445, 632, 392, 80}},
        // Larger screens keep the pixel sizes.
        {1920, 1080, man, "Nightmare", {500, 635, 280, 80}},
    };
    for (const Case& c : cases) {
        const eng::Screen screen{c.width, c.height};
        const float scale = game::menuScale(screen, c.menu);
        const eng::Rect r = game::menuRect(screen, named(c.menu, c.label), scale);
        SCOPED_TRACE(std::string(c.label) + " at " + std::to_string(c.width) + "x" + std::to_string(c.height));
        // Holds for 1920x1080 too: a menu shrinks to fit but never grows.
        EXPECT_FLOAT_EQ(scale, 1);
        EXPECT_FLOAT_EQ(r.x, c.expected.x);
        EXPECT_FLOAT_EQ(r.y, c.expected.y);
        EXPECT_FLOAT_EQ(r.width, c.expected.width);
        EXPECT_FLOAT_EQ(r.height, c.expected.height);
    }
}

TEST(MenuLayout, EveryButtonOfEveryMenuStaysOnSmallerScreens) {
    // Both orientations of a phone are here because a different side limits each: the width at
    // 390x844, the height at 844x390.
    const eng::Screen screens[] = {{1280, 720}, {1024, 768}, {800, 600}, {390, 844}, {844, 390}, {1281, 721}};
    for (const eng::Screen& screen : screens)
        for (const Menu& menu : everyMenu()) {
            const float scale = game::menuScale(screen, menu.buttons);
            for (const MenuButton& b : menu.buttons) {
                const eng::Rect r = game::menuRect(screen, b, scale);
                SCOPED_TRACE(std::string(menu.name) + " \"" + b.label + "\" at " + std::to_string(screen.width) + "x" +
                             std::to_string(screen.height));
                // These four bounds allow no rounding slack, unlike the banner and overlap tests.
                EXPECT_GE(r.x, 0);
                EXPECT_GE(r.y, 0);
                EXPECT_LE(r.xMax(), static_cast<float>(screen.width));
                EXPECT_LE(r.y + r.height, static_cast<float>(screen.height));
            }
        }
}

TEST(MenuLayout, NoButtonOfAnyMenuGoesUnderTheBannerStrip) {
    for (const eng::Screen& size : {eng::Screen{1280, 720}, eng::Screen{390, 844}, eng::Screen{844, 390}})
        for (int banner : {50, 90}) {
            eng::Screen screen = size;
            // Must be set before menuScale and menuRect run, as both read the screen they are
            // given.
            screen.bottomInset = banner;
            for (const Menu& menu : everyMenu()) {
                const float scale = game::menuScale(screen, menu.buttons);
                for (const MenuButton& b : menu.buttons) {
                    SCOPED_TRACE(std::string(menu.name) + " \"" + b.label + "\" at " + std::to_string(screen.width) +
                                 "x" + std::to_string(screen.height) + " over a " + std::to_string(banner) +
                                 " px banner");
                    const eng::Rect r = game::menuRect(screen, b, scale);
                    // Making room for the banner must not push the top row off the screen.
                    EXPECT_GE(r.y, 0);
                    // GUI y counts down from the top, so the strip starts at height - banner: 390
                    // - 90 leaves 300 pixels. The slack absorbs float rounding after scaling.
                    EXPECT_LE(r.y + r.height, static_cast<float>(screen.height - banner) + 1e-3f);
                }
            }
        }
}

// A tap on a button must press that button alone, and no label may hide under another
// button: no two buttons of a menu overlap, at full size or shrunk.
TEST(MenuLayout, NoTwoButtonsOfAMenuOverlap) {
    eng::Screen banner{1280, 720};
    // Leaves 720 - 56 = 664 pixels, while the pause menu's RESUME ends at 632 + 80 = 712 at full
    // size, so this case makes the layout adapt on a screen that otherwise needs no change.
    banner.bottomInset = 56;
    for (const eng::Screen& screen : {eng::Screen{1280, 720}, eng::Screen{390, 844}, eng::Screen{844, 390}, banner})
        for (const Menu& menu : everyMenu()) {
            const float scale = game::menuScale(screen, menu.buttons);
            // Starting j at i + 1 checks each pair once and never a button against itself.
            for (size_t i = 0; i < menu.buttons.size(); ++i)
                for (size_t j = i + 1; j < menu.buttons.size(); ++j) {
                    const eng::Rect a = game::menuRect(screen, menu.buttons[i], scale);
                    const eng::Rect b = game::menuRect(screen, menu.buttons[j], scale);
                    // Two rectangles are apart when one ends before the other begins on either
                    // axis. Shared edges count as apart: a ending at 300 passes against b starting
                    // at 300 or, through rounding, 299.9995, but not 299.
                    const bool apart = a.xMax() <= b.x + 1e-3f || b.xMax() <= a.x + 1e-3f ||
                                       a.y + a.height <= b.y + 1e-3f || b.y + b.height <= a.y + 1e-3f;
                    EXPECT_TRUE(apart) << menu.name << ": \"" << menu.buttons[i].label << "\" and \""
                                       << menu.buttons[j].label << "\" at " << screen.width << "x" << screen.height;
                }
        }
}

TEST(MenuLayout, TheChooserShrinksOnAPhoneInPortraitAndItsTextStaysReadable) {
    const eng::Screen phone{390, 844};
    const auto chooser = game::buttonmenu{}.kind().buttons;
    const float scale = game::menuScale(phone, chooser);
    // The chooser reaches 560 pixels to each side of the centre: 187 of them fit.
    EXPECT_NEAR(scale, (195.f - game::kMenuMargin) / 560.f, 1e-4f);
    // Shrunk buttons still do not overlap: the layout's gaps shrink with them.
    const eng::Rect a = game::menuRect(phone, chooser[6], scale);  // leftmost column
    // The indexes follow the order of the chooser's table, so reordering it means choosing a new
    // pair of horizontal neighbours here.
    const eng::Rect b = game::menuRect(phone, chooser[0], scale);  // the next one
    EXPECT_LE(a.xMax(), b.x + 1e-3f);
    const eng::GuiSkin skin = game::scaledSkin(nullptr, scale);
    // At a scale of about a third, a font shrunk in step with the buttons would have to start near
    // 33 to reach 11, so this checks the lower limit on text size.
    EXPECT_GE(skin.fontSize, 11);
    // With no skin given, scale 1 must leave the default font size as it is.
    EXPECT_EQ(game::scaledSkin(nullptr, 1).fontSize, eng::GuiSkin{}.fontSize);
}

}  // namespace
