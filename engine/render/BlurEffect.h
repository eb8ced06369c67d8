#pragma once

#include "engine/core/Component.h"

namespace eng {

// Blurs everything its camera draws (the 3D view, before the UI on top): put it on the
// camera's object and enable it to blur, disable it to see clearly (the pause menu
// blurs the game behind it).
class BlurEffect : public ComponentOf<BlurEffect> {
public:
    float radius = 4;     // blur spread, in pixels at 720 lines (scaled with the screen)
    int iterations = 3;   // passes; more is softer
    float darken = 0.1f;  // 0..1, dims the blurred view so text over it reads better

    void reflect(Reflector& r) override {
        r.field("radius", radius);
        r.field("iterations", iterations);
        r.field("darken", darken);
    }
};

}  // namespace eng
