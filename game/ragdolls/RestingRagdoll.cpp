/*
 * Puts the ragdoll's simulated bodies to sleep at the start, then decides contact by contact
 * whether the first real hit has come.
 */
#include "game/ragdolls/RestingRagdoll.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/ragdolls/StrikeSpeed.h"

namespace game {

void RestingRagdoll::start() {
    for (eng::Rigidbody* body : gameObject().getComponentsInChildren<eng::Rigidbody>())
        if (!body->isKinematic) body->sleep();
}

bool RestingRagdoll::scores(const eng::Collision& collision, const eng::Rigidbody* limb) {
    if (hit_) return true;
    if (collision.relativeVelocity.length() >= kHitSpeed) return hit_ = true;
    const eng::Rigidbody* striker = collision.rigidbody;
    if (!striker || striker->transform().isChildOf(gameObject())) return false;
    // `hit_` is still false here, so a soft knock cannot clear an earlier hit. A 2 kg body at 8
    // m/s on a resting 6 kg limb gives 8 * 2 / 8 = 2, a hit.
    return hit_ = strikeSpeed(collision, limb, striker->speed()) >= kStrikeSpeed;
}

}  // namespace game
