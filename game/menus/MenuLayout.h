#pragma once

#include <memory>
#include <span>

#include "engine/core/Screen.h"
#include "engine/math/Rect.h"
#include "engine/ui/Gui.h"
#include "engine/ui/GuiSkin.h"

namespace game {

// One button of an immediate-GUI menu, placed about the centre of the screen: its
// rectangle is (W/2 + dx, H/2 + dy, width, height) in pixels from the top-left corner,
// with W/2 and H/2 halved with the fraction dropped. H is the height above the banner
// strip (the screen's bottom inset), the whole height when no banner shows. `scene` is
// the scene it loads (null for a button that loads none).
struct MenuButton {
    const char* label;
    int dx, dy, width, height;
    const char* scene;
};

// The menus are laid out for a 1280x720 screen. On a smaller one the whole menu is
// scaled about the screen's centre by the largest factor (at most 1) that keeps every
// button at least kMenuMargin pixels inside the screen, so a phone in portrait still
// reaches every button; on 1280x720 and larger the factor is 1 and the rectangles are the
// layout's own.
inline constexpr float kMenuMargin = 8;

float menuScale(const eng::Screen& screen, std::span<const MenuButton> buttons);
eng::Rect menuRect(const eng::Screen& screen, const MenuButton& button, float scale);

// The skin the menu's buttons are drawn with at that scale: `base` (or the default skin)
// with its text and corners shrunk alike, the text never below a readable 11 pixels.
eng::GuiSkin scaledSkin(const eng::GuiSkin* base, float scale);

using GuiSkinPtr = std::shared_ptr<eng::GuiSkin>;

// One GUI pass of a button menu: applies `customSkin` scaled to the screen (kept in
// `passSkin`, which must outlive the pass) whether or not the buttons show; while `shown`,
// draws every button in order and calls `pressed` for each one clicked in this pass, then
// goes on drawing the rest.
template <class OnPressed>
void drawMenu(const eng::Screen& screen, std::span<const MenuButton> buttons, const eng::GuiSkin* customSkin,
              eng::GuiSkin& passSkin, bool shown, OnPressed&& pressed);

template <class OnPressed>
void drawMenu(const eng::Screen& screen, std::span<const MenuButton> buttons, const eng::GuiSkin* customSkin,
              eng::GuiSkin& passSkin, bool shown, OnPressed&& pressed) {
    const float scale = menuScale(screen, buttons);
    passSkin = scaledSkin(customSkin, scale);
    eng::Gui::setSkin(&passSkin);
    if (!shown) return;
    for (const MenuButton& b : buttons)
        if (eng::Gui::button(menuRect(screen, b, scale), b.label)) pressed(b);
}

}  // namespace game
