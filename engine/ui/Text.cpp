/*
 * Lists a text's fields for the reflector, including `color` and `raycastTarget`, which it
 * inherits from Graphic.
 */
#include "engine/ui/Text.h"

namespace eng {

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
