#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vec3.h"
#include "engine/physics/Rigidbody.h"

namespace game {

// A keyboard test aid: A pushes `rigid` up with `force` for one physics step.
class moviment : public eng::ComponentOf<moviment> {
public:
    eng::Handle<eng::Rigidbody> rigid;
    float force = 0;

    void reflect(eng::Reflector& r) override;
    void update() override;
};

}  // namespace game
