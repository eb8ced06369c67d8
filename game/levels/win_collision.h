#pragma once

#include "engine/core/Component.h"

namespace game {

// A win object: any contact plays the object's own audio source and, 1.5 s of scaled
// time later, loads the next build index. Each contact starts its own wait; the first
// load ends the scene.
class win_collision : public eng::ComponentOf<win_collision> {
public:
    static constexpr float kDelay = 1.5f;

    int actualscene = 0;  // the active build index, taken just before the load

    void reflect(eng::Reflector& r) override;
    void onCollisionEnter(const eng::Collision& collision) override;
    eng::Routine loadnextscene();
};

}  // namespace game
