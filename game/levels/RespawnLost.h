#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace game {

// Brings a level's targets back when they are gone for good: a man swallowed by the pit
// or burst to pieces, a pig in the pit. Each watched object has a spare copy in the
// scene's template store; `delay` seconds (scaled) after the object is destroyed, a fresh
// copy of the spare stands where the original was built. A level won by damage or by the
// pit then always has someone left to hit.
class RespawnLost : public eng::ComponentOf<RespawnLost> {
public:
    float delay = 1.5f;
    int respawns = 0;  // copies made so far (the console, tests)

    // Watches `live`; `spare` is a copy of it outside the live scene, taken as it was built.
    void watch(eng::GameObject& live, eng::GameObject& spare);
    // Stops watching everything watched so far: what a scene's clearing button takes
    // away stays away, and one lost before it is not replaced either.
    void forget();
    // Whether `live` is watched: one of its kind lost is replaced.
    bool watches(const eng::GameObject& live) const;

    void reflect(eng::Reflector& r) override;
    void update() override;

private:
    struct Slot {
        eng::Handle<eng::GameObject> live;
        eng::Handle<eng::GameObject> spare;
        eng::Vec3 position;
        eng::Quat rotation;
        float gone = 0;  // seconds since the live one was lost
    };
    std::vector<Slot> slots_;
};

}  // namespace game
