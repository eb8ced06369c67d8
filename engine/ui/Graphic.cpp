/*
 * Finds a graphic's rectangle and its final colour, and names the Image and Text fields handed to
 * a Reflector.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace eng {

RectTransform* Graphic::rectTransform() const { return getComponent<RectTransform>(); }

// Channels multiply, alpha included: a color alpha of 0.5 under a tint alpha of 0.5 draws at 0.25,
// while a white tint changes nothing.
Color Graphic::drawColor() const {
    return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a};
}

void Image::reflect(Reflector& r) {
    r.field("color", color);
    r.field("raycastTarget", raycastTarget);
    r.field("cornerRadius", cornerRadius);
    r.field("preserveAspect", preserveAspect);
}

void Text::reflect(Reflector& r) {
    r.field("text", text);
    r.field("fontSize", fontSize);
    r.field("color", color);
    r.field("alignment", alignment);
    r.field("bold", bold);
    r.field("wrap", wrap);
    r.field("shadow", shadow);
    r.field("raycastTarget", raycastTarget);
}

}  // namespace eng
