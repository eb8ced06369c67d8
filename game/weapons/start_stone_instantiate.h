#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

// An automatic stone thrower that needs no tap: from 0.2 s after it starts and then
// every 2 s (scaled time) it throws a copy of `projectile` straight out of the muzzle's
// forward axis at a speed drawn from minforce..maxforce. Each stone lives 8 s.
class start_stone_instantiate : public eng::ComponentOf<start_stone_instantiate> {
public:
    eng::Handle<eng::GameObject> projectile;
    eng::Handle<eng::GameObject> endgun;
    float throwSpeed = 0;
    float minforce = 20;
    float maxforce = 30;

    void reflect(eng::Reflector& r) override;

    // One automatic throw (the repeating scheduled call).
    void stonemouseclick();

protected:
    void start() override;
};

}  // namespace game
