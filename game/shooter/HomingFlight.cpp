/*
 * Drives a projectile by moving its transform directly. Each update() refreshes the target, checks
 * the expiry, calls fly() for the move and turn, and then tests for arrival. Expiry, arrival and
 * contacts do not remove the object themselves: they set Die, and the end of update() turns that
 * into one explosion.
 */
#include "game/shooter/HomingFlight.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/math/Ray.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "game/weapons/LauncherFrame.h"

namespace game {

void HomingFlight::reflect(eng::Reflector& r) {
    r.field("Speed", Speed);
    r.field("LookSpeed", LookSpeed);
    r.field("TimeTillTrack", TimeTillTrack);
    r.field("Timer", Timer);
    r.field("DistanceTillStopLooking", DistanceTillStopLooking);
    r.field("CalculatedDistance", CalculatedDistance);
    r.field("Target", Target);
    reflectTargets(r);
    r.field("targetRotation", targetRotation);
    r.field("Explosion", Explosion);
    r.field("stopTurning", stopTurning);
    r.field("TimeTillExpire", TimeTillExpire);
    r.field("Die", Die);
}

void HomingFlight::update() {
    Timer += engine().time().deltaTime();
    followTarget();
    if (Timer > static_cast<float>(TimeTillExpire)) Die = true;
    fly();
    if (CalculatedDistance < DistanceTillStopLooking) {
        stopTurning = true;
        Die = true;
    }
    if (Die) explode();
}

void HomingFlight::fly() {
    const float dt = engine().time().deltaTime();
    eng::Transform& t = transform();
    const eng::Vec3 from = t.position();
    // Measured before the move, so arrival is judged from where the frame began.
    CalculatedDistance = eng::distance(from, Target);

    // Speed 50 gives 0.5 m in a frame of 1/60 s, which is 30 m/s.
    const float step = Speed / 100 * dt * kReferenceRate;
    const eng::Vec3 ahead = t.forward();
    eng::RaycastHit hit;
    // Sweeps just the stretch about to be covered; with the game paused the step is 0 and no ray
    // is cast. Hits on the projectile itself or its children are ignored, or it would end on its
    // own collider.
    if (step > 0 && eng::physics(*this).raycast(eng::Ray{from, ahead}, hit, step))
        if (eng::GameObject* other = launcher::struckObject(hit.collider, hit.rigidbody);
            other && !other->transform().isChildOf(gameObject()) && other != &gameObject())
            contact(*other);
    t.setPosition(from + ahead * step);

    if (Timer > TimeTillTrack && !stopTurning) {
        eng::Vec3 to = Target - t.position();
        // A target at the projectile's own position gives no direction to look along, so the
        // rotation is left alone.
        if (to.lengthSquared() > 1e-8f) {
            targetRotation = eng::Quat::lookRotation(to.normalized());
            // The share of the remaining turn made this frame: LookSpeed 2 at 1/60 s gives about
            // 0.033. The clamp keeps a long frame from turning past the target.
            const float f = std::clamp(dt * static_cast<float>(LookSpeed), 0.f, 1.f);
            t.setRotation(eng::slerp(t.rotation(), targetRotation, f));
        }
    }
}

void HomingFlight::explode() {
    if (eng::GameObject* tpl = Explosion.get())
        scene().instantiate(*tpl, transform().position(), transform().rotation());
    scene().destroy(gameObject());
}

void HomingFlight::onCollisionEnter(const eng::Collision& collision) {
    if (collision.gameObject) contact(*collision.gameObject);
}

// Only raises the flag. A swept hit explodes later in the same update(), a physics contact at the
// next one to run.
void HomingFlight::contact(eng::GameObject&) { Die = true; }

}  // namespace game
