#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vec3.h"
#include "engine/physics/Rigidbody.h"

namespace game {

// A keyboard test aid: D pushes the hand's body toward `target` with `force` (at the
// target's position, for one physics step); R reloads the scene at build index 0.
class punch : public eng::ComponentOf<punch> {
public:
    eng::Handle<eng::Rigidbody> hand_rigidbody;
    float force = 0;
    eng::Handle<eng::GameObject> target;
    eng::Vec3 direction;

    void reflect(eng::Reflector& r) override;
    void start() override { hand_rigidbody = getComponent<eng::Rigidbody>(); }
    void update() override;
};

}  // namespace game
