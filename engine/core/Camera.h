#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Mat4.h"
#include "engine/math/Ray.h"
#include "engine/math/Vec2.h"

namespace eng {

// A view into the scene from its object's pose, looking along the object's forward
// axis. The main camera is the first enabled camera on an active object tagged
// "MainCamera". Screen points are in pixels with the origin at the bottom-left corner.
class Camera : public ComponentOf<Camera> {
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClip = 0.1f;
    float farClip = 1000;
    bool orthographic = false;
    float orthographicSize = 5;  // half the view's height in world units
    Color background = Color::rgb(40, 44, 52);
    int depth = 0;  // cameras draw in rising depth

    void reflect(Reflector& r) override;

    static Camera* main(const Scene& scene);

    float aspect() const;
    Mat4 viewMatrix() const;
    Mat4 projectionMatrix() const;
    // The ray from the camera through a screen point.
    Ray screenPointToRay(Vec2 screen) const;
    // x and y in screen pixels, z the distance in front of the camera (negative behind).
    Vec3 worldToScreenPoint(Vec3 world) const;
    // The world point at `screen` and distance z in front of the camera.
    Vec3 screenToWorldPoint(Vec3 screen) const;
    // Whether a world point lies in front of the camera and within the screen.
    bool sees(Vec3 world) const;
};

}  // namespace eng
