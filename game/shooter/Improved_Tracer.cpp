/*
 * Replaces the base update() with one that also watches the launcher and the marker. start()
 * copies both target handles from the launcher, and each frame Target is refreshed from the marker
 * before fly() moves the projectile. Die guards every stage, so the first ending to occur is the
 * one logged, and the final block removes projectile and marker together.
 */
#include "game/shooter/Improved_Tracer.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/shooter/ShootImprovedTracer.h"

namespace game {

void Improved_Tracer::reflectTargets(eng::Reflector& r) {
    r.field("Shooter", Shooter);
    r.field("TargetObject", TargetObject);
    r.field("SelectedObject", SelectedObject);
}

void Improved_Tracer::start() {
    Shooter = scene().findWithTag("Shooter");
    if (eng::GameObject* s = Shooter.get())
        if (auto* launcher = s->getComponent<ShootImprovedTracer>()) {
            // Copied at launch, so a later tap that gives the launcher a new marker does not
            // redirect this projectile.
            TargetObject = launcher->TargetObject;
            SelectedObject = launcher->SelectedObject;
        }
    if (eng::GameObject* marker = TargetObject.get()) Target = marker->transform().position();
}

std::string Improved_Tracer::selectedName() const {
    const eng::GameObject* o = SelectedObject.get();
    return o ? o->name() : std::string();
}

void Improved_Tracer::logSuccess() {
    engine().log().info("The Tracer Has Been Termniated Successfully Hitting the Specified Target: <" + selectedName() +
                        ">");
}

void Improved_Tracer::update() {
    Timer += engine().time().deltaTime();
    // A contact already ended the flight and said how: only the ending is left.
    if (!Die) {
        // The handle yields null once the launcher is gone, which ends the flight in the else
        // branch.
        if (Shooter.get()) {
            if (eng::GameObject* marker = TargetObject.get()) Target = marker->transform().position();
            if (Timer > static_cast<float>(TimeTillExpire)) {
                engine().log().info("The Tracer Has Been Termniated due to a Failure to Hit it's Target on Time");
                Die = true;
            }
            // Skipped after an expiry, so a sweep cannot report a second ending.
            if (!Die) fly();
            // fly() may have hit something and set Die through contact(); testing it again keeps
            // an obstructed flight from also being logged as a success.
            if (!Die && CalculatedDistance < DistanceTillStopLooking) {
                stopTurning = true;
                logSuccess();
                Die = true;
            }
        } else {
            Die = true;
            engine().log().info("Tracer Has Been Terminated Because It's Spawner Has Returned A Null");
        }
        // Without its marker the projectile has nothing to follow, so it ends here with no log
        // line of its own.
        if (!TargetObject.get()) Die = true;
    }
    if (Die) {
        explode();
        scene().destroy(TargetObject);
    }
}

void Improved_Tracer::contact(eng::GameObject& other) {
    // Only the first contact counts; later ones in the same flight neither log nor change the
    // result.
    if (!Shooter.get() || Die) return;
    // Compares object identity, not names, so another object with the same name counts as an
    // obstruction.
    if (&other == SelectedObject.get())
        logSuccess();
    else
        engine().log().info("The Tracer Has Been Termniated Failing to Hit the Specified Target <" + selectedName() +
                            "> Because " + other.name() + " Obstructed it's Path.");
    Die = true;
}

}  // namespace game
