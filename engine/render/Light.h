#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/LightType.h"

namespace eng {

// A light source at its object's pose; switched on and off by enabling the component
// (or activating its object). Directional lights shine along the object's forward
// axis from infinitely far; the first enabled one with `shadows` (else the first) is the
// sun and casts the shadow map, further ones light without shadows.
// Point and spot lights fade smoothly to nothing at `range`; a range of 0 is dark
// (the muzzle light is flashed by setting its range).
class Light : public ComponentOf<Light> {
public:
    LightType type = LightType::Point;
    Color color = Color::white();
    float intensity = 1;
    float range = 10;      // point and spot, world units
    float spotAngle = 30;  // spot: full cone angle, degrees
    bool shadows = false;  // directional only

    void reflect(Reflector& r) override {
        r.field("type", type);
        r.field("color", color);
        r.field("intensity", intensity);
        r.field("range", range);
        r.field("spotAngle", spotAngle);
        r.field("shadows", shadows);
    }
};

}  // namespace eng
