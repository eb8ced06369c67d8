/*
 * Sets up a quick machine pistol whose magazine, capacity and reserve all start at 33, and answers
 * each hit with a push, a sound and a metal mark.
 */
#include "game/shooter/scorpionscript.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

namespace game {

scorpionscript::scorpionscript() {
    // Seconds between shots: 1 / 0.1 gives ten rounds a second.
    RateOfSpeed = 0.1f;
    curAmmo = maxAmmo = inventoryAmmo = 33;
}

void scorpionscript::reflect(eng::Reflector& r) {
    r.field("camera1", camera1);
    r.field("metalHit", metalHit);
    r.field("MetalSparks", MetalSparks);
    reflectShared(r);
    r.field("bulletGUI", bulletGUI);
    r.operation("Reload", static_cast<HitscanGun*>(this), &HitscanGun::Reload);
}

bool scorpionscript::triggerHeld() const { return engine().input().button("Fire1"); }

void scorpionscript::struck(const eng::RaycastHit& hit, eng::GameObject& object, eng::Vec3 direction) {
    push(object, direction, hit.point);
    // Looks on the struck object alone; an AudioSource on its parent stays silent.
    if (auto* sound = object.getComponent<eng::AudioSource>()) sound->play();
    metalMark(hit, object);
}

}  // namespace game
