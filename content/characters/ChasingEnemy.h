#pragma once

#include "content/characters/WalkingEnemy.h"

namespace content {

struct ChaseSettings {
    int navspeed = 2;      // m/s, `navmeshspeed`
    int navacell = 8;      // m/s², `navmeshspeed`
    float knockSpeed = 6;  // m/s, EnemyKnockdown
    float reach = 2.0f;    // m: it stops this far from the player, not inside the camera
};

// A walking enemy (WalkingEnemy.h) that chases the player: `navmeshspeed` sets its pace,
// `navmeshtarget` sends its agent after the main camera, `LookAt` turns its head along
// the path its locomotion feeds (and it punches once it stands by the player), and
// EnemyKnockdown on every body makes a hard hit
// knock it down as a ragdoll, scored from then on like any ragdoll (magnitudesoma).
WalkingEnemyParts buildChasingEnemy(eng::Scene& scene, const HumanoidLook& look, const ChaseSettings& settings = {},
                                    eng::GameObject* parent = nullptr);

}  // namespace content
