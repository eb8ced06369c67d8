#pragma once

#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"

namespace game {

// Plays a particle effect whenever its object's body touches something.
class missileexplode : public eng::ComponentOf<missileexplode> {
public:
    eng::Handle<eng::ParticleSystem> missileexplosionparticles;

    void reflect(eng::Reflector& r) override { r.field("missileexplosionparticles", missileexplosionparticles); }

    void onCollisionEnter(const eng::Collision&) override {
        if (eng::ParticleSystem* p = missileexplosionparticles.get()) p->play();
    }
};

}  // namespace game
