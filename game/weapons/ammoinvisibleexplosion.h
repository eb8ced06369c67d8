#pragma once

#include "engine/core/Component.h"

namespace game {

// The push of an explosion object that goes off on contact: every time its body touches
// something new, every rigid body within explosion_radius is sent straight away from it
// at explosionforce.
class ammoinvisibleexplosion : public eng::ComponentOf<ammoinvisibleexplosion> {
public:
    float explosionforce = 30;
    float explosion_radius = 3;

    void reflect(eng::Reflector& r) override {
        r.field("explosionforce", explosionforce);
        r.field("explosion_radius", explosion_radius);
    }

    void onCollisionEnter(const eng::Collision& collision) override;
};

}  // namespace game
