#pragma once

#include "engine/core/Component.h"

namespace game {

// A lose object: a contact with a body tagged "losegame" reloads the scene 1.2 s of scaled
// time later. Each such contact starts its own wait.
class Losecollision : public eng::ComponentOf<Losecollision> {
public:
    static constexpr float kDelay = 1.2f;

    int actualscene = 0;  // not written

    void reflect(eng::Reflector& r) override;
    void onCollisionEnter(const eng::Collision& collision) override;
    eng::Routine losegame();
};

}  // namespace game
