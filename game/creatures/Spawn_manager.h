#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

// Brings a creature to one spot at a regular interval: 10 s after the scene starts, and
// then every `spawntimer` seconds of scaled time, a copy of `spawn2` at the position and
// rotation of `localplace`. A `spawntimer` that is not above 0 would copy one every frame;
// the spawner then logs a warning and copies nothing.
class Spawn_manager : public eng::ComponentOf<Spawn_manager> {
public:
    static constexpr float kFirstSpawn = 10;  // s

    eng::Handle<eng::GameObject> spawn2;
    float spawntimer = 10;  // s between spawns
    eng::Handle<eng::GameObject> localplace;

    void reflect(eng::Reflector& r) override;
    void start() override;

    void spawntime();
};

// A second spawner of the same kind, so one scene can bring two creatures on their own
// intervals.
class Spawn_manager2 : public eng::ComponentOf<Spawn_manager2, Spawn_manager> {};

}  // namespace game
