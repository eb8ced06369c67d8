/*
 * Looks up a graphic's rectangle and computes its tinted colour.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

RectTransform* Graphic::rectTransform() const { return getComponent<RectTransform>(); }

Color Graphic::drawColor() const {
    // Alpha multiplies too: 0.5 under a 0.5 tint gives 0.25.
    return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a};
}

}  // namespace eng
