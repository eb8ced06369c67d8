#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

namespace content {

// Sets the physics world's gravity for its scene when the scene starts (open space
// floats at a tenth of the earth's pull). Each new scene starts at normal gravity, so
// nothing needs undoing.
class SceneGravity : public eng::ComponentOf<SceneGravity> {
public:
    eng::Vec3 gravity{0, -1.6f, 0};

    void reflect(eng::Reflector& r) override { r.field("gravity", gravity); }
    void awake() override;
};

}  // namespace content
