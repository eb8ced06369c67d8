#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

namespace content {

// Sets the physics world's gravity for its scene when the scene starts (open space
// floats at 1.6 m/s², about a sixth of the earth's pull, as on the moon). Each new scene
// starts at normal gravity, so nothing needs undoing.
class SceneGravity : public eng::ComponentOf<SceneGravity> {
public:
    eng::Vec3 gravity{0, -1.6f, 0};

    void reflect(eng::Reflector& r) override { r.field("gravity", gravity); }
    void awake() override;
};

}  // namespace content
