#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace eng {

// A crosshair drawn at the centre of its camera's view, over the 3D scene and under the
// UI: four bars around a gap, with a thin dark outline so it shows on any background.
// Put it on the camera's object; enable or disable it to show or hide it.
class Crosshair : public ComponentOf<Crosshair> {
public:
    float size = 10;      // length of each bar, pixels at 720 lines (scaled up on taller screens)
    float thickness = 2;  // pixels at 720 lines
    float gap = 4;        // from the centre to each bar, pixels at 720 lines
    bool dot = false;     // also a dot at the centre
    Color color = {1, 1, 1, 0.9f};

    void reflect(Reflector& r) override {
        r.field("size", size);
        r.field("thickness", thickness);
        r.field("gap", gap);
        r.field("dot", dot);
        r.field("color", color);
    }
};

}  // namespace eng
