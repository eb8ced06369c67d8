// A character's menu scene shows the character beside its buttons, not behind them, on a
// wide screen, a phone held upright and under the advert banner.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Camera.h"
#include "game/menus/CharacterMenus.h"
#include "game/menus/MenuFraming.h"
#include "tests/game/menus/MenuWorld.h"

namespace {

namespace catalogue = game::catalogue;

bool inside(const eng::Rect& r, eng::Vec2 p) {
    return p.x >= r.x && p.x <= r.xMax() && p.y >= r.y && p.y <= r.y + r.height;
}

TEST(MenuFraming, EveryCharacterStandsClearOfItsMenuOnEveryScreen) {
    struct Size {
        int width, height, banner;
    };
    for (const Size size : {Size{1280, 720, 0}, Size{390, 844, 0}, Size{1280, 720, 56}, Size{1920, 1080, 0}})
        for (int c = 0; c < catalogue::kCharacters; ++c) {
            MenuWorld world(catalogue::kCharacterMenus[c], {}, size.width, size.height);
            eng::Screen& screen = world.engine.screen();
            screen.bottomInset = size.banner;
            world.frames(3);
            SCOPED_TRACE(std::string(catalogue::kCharacterMenus[c]) + " at " + std::to_string(size.width) + "x" +
                         std::to_string(size.height) + (size.banner ? " under a banner" : ""));
            const auto* framing = world.scene().findComponent<game::MenuFraming>();
            ASSERT_NE(framing, nullptr);
            const eng::Camera* camera = eng::Camera::main(world.scene());
            ASSERT_NE(camera, nullptr);
            const auto buttons = game::characterMenuButtons(static_cast<catalogue::Character>(c));
            const eng::Rect part = game::freeBeside(screen, buttons, framing->aspect);
            ASSERT_GT(part.height, 100);

            // The subject's feet, middle and top, in pixels from the top-left corner.
            const eng::Vec3 feet = framing->subject->transform().position();
            for (const float up : {0.f, 0.5f, 1.f}) {
                const eng::Vec3 p = camera->worldToScreenPoint(feet + eng::Vec3::up() * (up * framing->subjectHeight));
                const eng::Vec2 seen{p.x, static_cast<float>(screen.height) - p.y};
                SCOPED_TRACE("at " + std::to_string(up) + " of its height, seen at " + std::to_string(seen.x) + ", " +
                             std::to_string(seen.y));
                EXPECT_GT(p.z, 0);
                EXPECT_TRUE(inside(part, seen));
                const float scale = game::menuScale(screen, buttons);
                for (const game::MenuButton& b : buttons)
                    EXPECT_FALSE(inside(game::menuRect(screen, b, scale), seen)) << b.label;
                if (up == 0.5f) {
                    EXPECT_NEAR(seen.x, part.x + part.width / 2, 2);
                    EXPECT_NEAR(seen.y, part.y + part.height / 2, 2);
                }
            }
        }
}

}  // namespace
