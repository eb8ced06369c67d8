/*
 * Supplies what rifles built on HitscanGun share: the reflected fields, a trigger read from the
 * fire area, the sound and clip of a shot, and a body hit that pushes and damages. A derived rifle
 * calls reflectRifle from its reflect and plainBodyHit from its struck.
 */
#include "game/shooter/RifleGun.h"

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"

namespace game {

void RifleGun::reflectRifle(eng::Reflector& r) {
    r.field("camera1", camera1);
    r.field("areabutton", areabutton);
    r.field("metalHit", metalHit);
    r.field("MetalSparks", MetalSparks);
    reflectShared(r);
    r.field("damagePerShot", damagePerShot);
    r.field("source", source);
    r.field("lowPitchRange", lowPitchRange);
    r.field("highPitchRange", highPitchRange);
    r.field("scorepoint", scorepoint);
    r.operation("Reload", static_cast<HitscanGun*>(this), &HitscanGun::Reload);
}

bool RifleGun::triggerHeld() const {
    const butoonfire* area = areabutton.get();
    return area && area->CanFire();
}

void RifleGun::playShot() {
    if (eng::AudioSource* s = source.get()) {
        // The new pitch stays on the source until the next shot draws another, so it also colours
        // anything else played there.
        s->pitch = engine().random().range(lowPitchRange, highPitchRange);
        if (Shoot) s->playOneShot(Shoot);
    }
    if (auto* clips = getComponent<eng::Animation>()) clips->play(_shoot_);
}

void RifleGun::plainBodyHit(const eng::RaycastHit& hit, eng::GameObject& object, eng::Vec3 direction) {
    if (push(object, direction, hit.point)) sparks(hit);
    if (auto* health = hit.collider->gameObject().getComponent<EnemyHealth>())
        health->TakeDamage(damagePerShot, hit.point);
}

}  // namespace game
