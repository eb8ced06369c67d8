#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

// Keeps a shooter scene supplied with enemies: whenever fewer than `alive` living
// enemies (with an `EnemyHealth` not yet dead) are in the scene, a copy of `enemy`
// walks in `delay` seconds later at the next of `spawnPoints` (in turn), in that point's
// pose. One copy at a time, so a wave arrives one by one. With templates in `others`
// the copies take `enemy` and each of them in turn, so one wave mixes several kinds.
class EnemyWaves : public eng::ComponentOf<EnemyWaves> {
public:
    eng::Handle<eng::GameObject> enemy;                // template of a whole enemy, health included
    std::vector<eng::Handle<eng::GameObject>> others;  // more kinds, taken in turn after `enemy`
    std::vector<eng::Handle<eng::GameObject>> spawnPoints;
    int alive = 2;
    float delay = 2;  // s
    int spawned = 0;

    void reflect(eng::Reflector& r) override;
    void update() override;

    void spawnOne();
};

}  // namespace game
