#include "game/menus/MenuLayout.h"

#include <algorithm>

namespace game {

namespace {

constexpr float kMinFontSize = 11;

}  // namespace

namespace {

// The height of the screen above the banner strip along its bottom edge (the screen's
// bottom inset): the menus are laid out in it and nothing goes under the banner.
int roomHeight(const eng::Screen& screen) { return screen.height - std::clamp(screen.bottomInset, 0, screen.height); }

}  // namespace

float menuScale(const eng::Screen& screen, std::span<const MenuButton> buttons) {
    const float halfW = static_cast<float>(screen.width / 2);
    const float halfH = static_cast<float>(roomHeight(screen) / 2);
    float scale = 1;
    // Each edge's distance from the centre must fit in the room between the centre and
    // the screen's edge less the margin; odd sizes lose their extra pixel on the left.
    auto fit = [&scale](float room, float reach) {
        if (reach > 0) scale = std::min(scale, std::max(room, 0.f) / reach);
    };
    for (const MenuButton& b : buttons) {
        fit(halfW - kMenuMargin, static_cast<float>(-b.dx));
        fit(static_cast<float>(screen.width) - halfW - kMenuMargin, static_cast<float>(b.dx + b.width));
        fit(halfH - kMenuMargin, static_cast<float>(-b.dy));
        fit(static_cast<float>(roomHeight(screen)) - halfH - kMenuMargin, static_cast<float>(b.dy + b.height));
    }
    return scale;
}

eng::Rect menuRect(const eng::Screen& screen, const MenuButton& b, float scale) {
    const float cx = static_cast<float>(screen.width / 2);
    const float cy = static_cast<float>(roomHeight(screen) / 2);
    return {cx + static_cast<float>(b.dx) * scale, cy + static_cast<float>(b.dy) * scale,
            static_cast<float>(b.width) * scale, static_cast<float>(b.height) * scale};
}

eng::GuiSkin scaledSkin(const eng::GuiSkin* base, float scale) {
    eng::GuiSkin skin = base ? *base : eng::GuiSkin{};
    if (scale < 1) {
        skin.fontSize = std::max(kMinFontSize, skin.fontSize * scale);
        skin.cornerRadius *= scale;
    }
    return skin;
}

}  // namespace game
