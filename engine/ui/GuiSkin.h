#pragma once

#include "engine/math/Color.h"
#include "engine/ui/TextAnchor.h"

namespace eng {

// The look of the immediate GUI's controls. Components hold skins as shared fields
// (std::shared_ptr<GuiSkin>) and apply one with Gui::setSkin at the start of their GUI
// pass; the default skin is a dark translucent style with rounded buttons.
struct GuiSkin {
    float fontSize = 22;  // pixels
    bool bold = false;
    Color textColor = Color::rgb(240, 240, 240);
    Color buttonNormal = Color::rgb(34, 38, 46, 220);
    Color buttonHover = Color::rgb(58, 66, 80, 235);
    Color buttonActive = Color::rgb(92, 132, 210, 245);
    Color buttonBorder = Color::rgb(255, 255, 255, 40);
    Color boxColor = Color::rgb(16, 18, 22, 190);
    Color labelColor = Color::rgb(240, 240, 240);
    float cornerRadius = 10;  // pixels
    TextAnchor buttonAlignment = TextAnchor::MiddleCenter;
    TextAnchor labelAlignment = TextAnchor::UpperLeft;
    TextAnchor boxAlignment = TextAnchor::UpperCenter;
    bool textShadow = true;
};

}  // namespace eng
