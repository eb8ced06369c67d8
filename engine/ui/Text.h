#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace eng {

// A text of a canvas, UTF-8. Lines break at '\n' and, when `wrap` is on, at the width
// of the rectangle; text past the rectangle's height still draws (overflows). Latin,
// Cyrillic, Chinese and Japanese render (DejaVu Sans with WenQuanYi Micro Hei merged in).
// Texts are raycast targets like images unless `raycastTarget` is cleared, so a label
// inside a button passes its presses on to the button (events bubble to parents).
class Text : public ComponentOf<Text, Graphic> {
public:
    std::string text;
    int fontSize = 14;  // canvas units
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool bold = false;
    bool wrap = true;
    bool shadow = false;  // a soft dark drop shadow for text over a busy 3D view

    void reflect(Reflector& r) override;
};

}  // namespace eng
