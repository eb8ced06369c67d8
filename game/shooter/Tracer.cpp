/*
 * Copies the target from the launcher once, at start, so a later tap does not redirect a
 * projectile already in flight.
 */
#include "game/shooter/Tracer.h"

#include "engine/core/Scene.h"
#include "game/shooter/ShootTracer.h"

namespace game {

void Tracer::reflectTargets(eng::Reflector& r) {
    r.field("Shooter", Shooter);
    r.field("TargetObject", TargetObject);
}

void Tracer::start() {
    Shooter = scene().findWithTag("Shooter");
    if (eng::GameObject* s = Shooter.get())
        if (auto* launcher = s->getComponent<ShootTracer>()) TargetObject = launcher->TargetObject;
    // Called here as well, so Target holds the object's position by the time start returns.
    followTarget();
}

void Tracer::followTarget() {
    if (eng::GameObject* target = TargetObject.get()) Target = target->transform().position();
}

}  // namespace game
