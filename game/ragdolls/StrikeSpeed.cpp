#include "game/ragdolls/StrikeSpeed.h"

#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace game {

float strikeSpeed(const StrikeInput& in) {
    if (in.strikerMass <= 0 || in.limbMass <= 0) return in.strikerVelocity.length();
    const float total = in.strikerMass + in.limbMass;
    // Momentum is kept through the step: m_s v_s + m_l v_l = P with v_s - v_l the
    // reported impact, so v_s = (P + m_l (v_s - v_l)) / (m_s + m_l).
    const eng::Vec3 momentum = in.strikerVelocity * in.strikerMass + in.limbVelocity * in.limbMass;
    const eng::Vec3 before = (momentum + in.relativeVelocity * in.limbMass) * (1 / total);
    return before.length() * (in.strikerMass / total);
}

float strikeSpeed(const eng::Collision& collision, const eng::Rigidbody* limb, float strikerSpeed) {
    const eng::Rigidbody* striker = collision.rigidbody;
    if (!striker || !limb) return strikerSpeed;
    StrikeInput in;
    in.strikerVelocity = striker->velocity();
    in.limbVelocity = limb->velocity();
    in.relativeVelocity = collision.relativeVelocity;
    in.strikerMass = striker->isKinematic ? 0 : striker->mass;
    in.limbMass = limb->isKinematic ? 0 : limb->mass;
    return strikeSpeed(in);
}

}  // namespace game
