#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

// Keeps a label in the world turned to the camera: every frame its forward axis points
// at `camera`.
class lookatcameracanvas : public eng::ComponentOf<lookatcameracanvas> {
public:
    eng::Handle<eng::GameObject> camera;

    void reflect(eng::Reflector& r) override { r.field("camera", camera); }
    void update() override;
};

}  // namespace game
