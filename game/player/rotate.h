#pragma once

#include "engine/core/Component.h"
#include "engine/math/Quat.h"

namespace game {

// Turns an object on display by dragging: while the pointer is held, "Mouse X" and
// "Mouse Y" move the target angles, and the object eases toward them (also after the
// pointer is released) at `lerpSpeed` per second.
class rotate : public eng::ComponentOf<rotate> {
public:
    int speed = 0;
    float friction = 0;
    float lerpSpeed = 0;
    float xDeg = 0;
    float yDeg = 0;
    eng::Quat fromRotation;
    eng::Quat toRotation;

    void reflect(eng::Reflector& r) override;
    void update() override;

    // One turn step from the horizontal and vertical turn inputs.
    void RotateTransform(float x, float y);
};

}  // namespace game
