/*
 * Names the Image fields handed to a Reflector; the picture is not among them.
 */
#include "engine/ui/Image.h"

namespace eng {

void Image::reflect(Reflector& r) {
    r.field("color", color);
    r.field("raycastTarget", raycastTarget);
    r.field("cornerRadius", cornerRadius);
    r.field("preserveAspect", preserveAspect);
}

}  // namespace eng
