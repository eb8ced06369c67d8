#pragma once

#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Picture.h"

namespace eng {

// A filled rectangle of a canvas: its colour, optionally a picture multiplied by it,
// and rounded corners (a radius of half the smaller side makes a circle or a pill).
class Image : public ComponentOf<Image, Graphic> {
public:
    std::shared_ptr<const Picture> picture;  // null: a plain colour
    float cornerRadius = 0;                  // canvas units
    bool preserveAspect = false;             // fit the picture inside the rectangle

    void reflect(Reflector& r) override;
};

}  // namespace eng
