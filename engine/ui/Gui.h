#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/GuiSkin.h"

namespace eng {

// The immediate GUI, for use inside a component's onGUI():
//
//     void manmenu::onGUI() {
//         eng::Gui::setSkin(customSkin.get());
//         if (!menu) return;
//         if (eng::Gui::button({w / 2 - 140, 310, 280, 80}, "Cooking")) { ... }
//     }
//
// Rectangles are pixels measured from the top-left corner of the screen, y down.
// Controls are drawn after the 3D view and the canvases, in call order. Outside a GUI pass
// (or without a UiSystem in the engine) the calls draw nothing and return false.
//
// The logic runs headless: clicks come from the engine's input (the primary pointer: the
// mouse, or the first finger), so tests and the console press these buttons with taps.
struct Gui {
    // True in the one pass in which a click completes on the button: the pointer went
    // down inside this button's rectangle and came up inside it again. A button is known
    // by its rectangle and label, so a menu that moves or renames a button mid-press
    // drops that press.
    static bool button(Rect r, std::string_view label);
    static void label(Rect r, std::string_view text);
    // A panel with a title at its top.
    static void box(Rect r, std::string_view text);

    // The skin of the following calls of this pass; null is the default skin. Each pass
    // starts with the default skin. The skin must outlive the pass.
    static void setSkin(const GuiSkin* skin);
    static const GuiSkin& skin();
    // Multiplies every colour of the following calls of this pass (starts white).
    static void setColor(Color c);
    // Whether a GUI pass is running now.
    static bool inPass();
};

}  // namespace eng
