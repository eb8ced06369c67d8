#pragma once

#include "engine/core/Component.h"

namespace eng {

enum class RotationAxes { MouseXAndY, MouseX, MouseY };

// Turns its own object from the input axes "Mouse X" (yaw, about the local y axis) and
// "Mouse Y" (pitch, about the local x axis; up looks up), each frame in update(). The
// axes are already per-frame motion, so the turn does not scale with the frame time:
// degrees per frame = axis * sensitivity. Pitch is kept within minimumY..maximumY
// degrees. Put MouseX on a body and MouseY on its camera for a first-person view, or
// MouseXAndY on a free camera. Disable the component to stop it turning.
class MouseLook : public ComponentOf<MouseLook> {
public:
    RotationAxes axes = RotationAxes::MouseXAndY;
    float sensitivityX = 15;
    float sensitivityY = 15;
    float minimumX = -360;
    float maximumX = 360;
    float minimumY = -60;
    float maximumY = 60;

    void reflect(Reflector& r) override;

    // The current pitch, degrees (positive looks up).
    float pitch() const { return rotationY_; }

    void start() override;
    void update() override;

private:
    float rotationY_ = 0;
};

}  // namespace eng
