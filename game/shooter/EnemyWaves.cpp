/*
 * Keeps the number of living enemies up, one spawn at a time: update counts and schedules, and
 * spawnOne picks template and place from the running `spawned` count.
 */
#include "game/shooter/EnemyWaves.h"

#include "engine/core/Scene.h"
#include "game/shooter/EnemyHealth.h"

namespace game {

void EnemyWaves::reflect(eng::Reflector& r) {
    r.field("enemy", enemy);
    r.field("spawnPoints", spawnPoints);
    r.field("alive", alive);
    r.field("delay", delay);
    r.field("spawned", spawned);
    r.field("others", others);
    r.operation("spawnOne", this, &EnemyWaves::spawnOne);
}

void EnemyWaves::update() {
    // No count is made while a spawn is pending, so a shortfall of three is filled over three
    // delays.
    if (isInvoking(&EnemyWaves::spawnOne)) return;
    int living = 0;
    for (const EnemyHealth* h : EnemyHealth::inScene(scene()))
        if (!h->isdead) ++living;
    if (living < alive) invoke(&EnemyWaves::spawnOne, delay);
}

void EnemyWaves::spawnOne() {
    const size_t kinds = 1 + others.size();
    // With two `others` and four points, a `spawned` of 5 gives kind 2, which is others[1], at
    // point 1.
    const size_t kind = static_cast<size_t>(spawned) % kinds;
    eng::GameObject* tpl = kind == 0 ? enemy.get() : others[kind - 1].get();
    if (!tpl || spawnPoints.empty()) return;
    eng::GameObject* at = spawnPoints[static_cast<size_t>(spawned) % spawnPoints.size()].get();
    // Advanced before the point is checked, so an empty point costs one turn instead of being
    // retried forever.
    ++spawned;
    if (!at) return;
    scene().instantiate(*tpl, at->transform().position(), at->transform().rotation());
}

}  // namespace game
