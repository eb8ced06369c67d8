/*
 * Schedules the object's removal once and keeps the two reflected times up to date.
 */
#include "game/ragdolls/ParticleDespawn.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace game {

void ParticleDespawn::reflect(eng::Reflector& r) {
    r.field("Durration", Durration);
    r.field("timer_", timer_);
}

void ParticleDespawn::update() {
    timer_ += engine().time().deltaTime();
    auto* ps = getComponent<eng::ParticleSystem>();
    // Read before the scheduling below, which uses this first value; later frames refresh the
    // field without moving the removal.
    Durration = ps ? ps->duration : 0.f;
    if (scheduled_) return;
    scheduled_ = true;
    scene().destroy(gameObject(), Durration);
}

}  // namespace game
