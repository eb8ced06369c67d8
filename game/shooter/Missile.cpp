#include "game/shooter/Missile.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace game {

void Missile::reflect(eng::Reflector& r) {
    reflectFlight(r);
    r.field("FoundTargetObject", FoundTargetObject);
    r.field("targetRotation", targetRotation);
    r.field("Explosion", Explosion);
    r.field("stopTurning", stopTurning);
    r.field("TimeTillExpire", TimeTillExpire);
    r.field("Die", Die);
}

void Missile::start() {
    FoundTargetObject = scene().findWithTag("Target");
    if (eng::GameObject* target = FoundTargetObject.get()) Target = target->transform().position();
}

void Missile::update() {
    Timer += engine().time().deltaTime();
    if (Timer > static_cast<float>(TimeTillExpire)) Die = true;
    fly();
    if (CalculatedDistance < DistanceTillStopLooking) {
        stopTurning = true;
        Die = true;
    }
    if (Die) explode();
}

}  // namespace game
