#include "game/shooter/Tracer.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/shooter/ShootTracer.h"

namespace game {

void Tracer::reflect(eng::Reflector& r) {
    reflectFlight(r);
    r.field("Shooter", Shooter);
    r.field("TargetObject", TargetObject);
    r.field("targetRotation", targetRotation);
    r.field("Explosion", Explosion);
    r.field("stopTurning", stopTurning);
    r.field("TimeTillExpire", TimeTillExpire);
    r.field("Die", Die);
}

void Tracer::start() {
    Shooter = scene().findWithTag("Shooter");
    if (eng::GameObject* s = Shooter.get())
        if (auto* launcher = s->getComponent<ShootTracer>()) TargetObject = launcher->TargetObject;
    if (eng::GameObject* target = TargetObject.get()) Target = target->transform().position();
}

void Tracer::update() {
    Timer += engine().time().deltaTime();
    if (eng::GameObject* target = TargetObject.get()) Target = target->transform().position();
    if (Timer > static_cast<float>(TimeTillExpire)) Die = true;
    fly();
    if (CalculatedDistance < DistanceTillStopLooking) {
        stopTurning = true;
        Die = true;
    }
    if (Die) explode();
}

}  // namespace game
