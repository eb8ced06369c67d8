/*
 * Kills enemies by two routes, hard contact with a moving body and blasts near their bones, both
 * ending in the same knockdown. The contact route works from the struck part up to the health
 * component above it. The blast route scans the scene each frame and remembers the explosions it
 * has handled, so that each acts once.
 */
#include "game/levels/WaveKnockdown.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/levels/raycastcollision.h"
#include "game/shooter/EnemyHealth.h"
#include "game/weapons/explosion_script.h"
#include "game/weapons/granadaexplosion.h"

namespace game {

namespace {

// Starts at the object itself and climbs through its parents, returning the nearest health
// component or null.
EnemyHealth* healthAbove(eng::GameObject& o) {
    for (eng::GameObject* p = &o; p; p = p->transform().parent())
        if (auto* h = p->getComponent<EnemyHealth>()) return h;
    return nullptr;
}

}  // namespace

void WaveKnockdown::knockDown(EnemyHealth& health) {
    if (health.isdead) return;
    if (auto* sight = health.getComponent<raycastcollision>()) health.scene().destroy(*sight);
    // Damage equals all the health left, but at least 1: health of 30 takes 30, health of 0 takes
    // 1.
    health.TakeDamage(std::max(health.currentHealth, 1), health.transform().position());
}

void WaveKnockdown::onCollisionEnter(const eng::Collision& collision) {
    const eng::Rigidbody* other = collision.rigidbody;
    if (!other || other->isKinematic || collision.relativeVelocity.length() < kMinSpeed) return;
    EnemyHealth* health = healthAbove(gameObject());
    // Objects below the same health component are the enemy's own parts, whose knocks against each
    // other must not kill him.
    if (!health || (collision.gameObject && collision.gameObject->transform().isChildOf(health->gameObject()))) return;
    knockDown(*health);
}

void WaveBlasts::blast(eng::Vec3 centre, float radius) {
    const float reach = radius + kReach;
    for (EnemyHealth* health : scene().findComponents<EnemyHealth>()) {
        if (health->isdead) continue;
        for (const auto& bone : health->enemy_rigidibodies) {
            const eng::Rigidbody* body = bone.get();
            // One bone within reach is enough, and the break then moves on to the next enemy.
            if (body && (body->position() - centre).length() <= reach) {
                WaveKnockdown::knockDown(*health);
                break;
            }
        }
    }
}

void WaveBlasts::update() {
    // Drops the identifiers of explosions that no longer exist, so the list does not grow for as
    // long as the scene runs.
    std::erase_if(seen_, [](eng::ObjectId id) { return eng::Object::find(id) == nullptr; });
    auto fresh = [this](const eng::Component& c) {
        if (std::find(seen_.begin(), seen_.end(), c.id()) != seen_.end()) return false;
        seen_.push_back(c.id());
        return true;
    };
    for (auto* e : scene().findComponents<explosion_script>())
        if (fresh(*e)) blast(e->transform().position(), e->explosion_radius);
    // A grenade goes off on its fuse, hiding its body as it does.
    for (auto* g : scene().findComponents<granadaexplosion>()) {
        const auto* body = g->gameObject().getComponentInChildren<eng::MeshRenderer>(true);
        // `fresh` records the identifier as it tests it, so it must come last: asked before the
        // body is hidden, it would mark the grenade as handled and its blast would be missed.
        if (body && !body->enabled() && fresh(*g)) blast(g->transform().position(), g->exlosionradius);
    }
}

}  // namespace game
