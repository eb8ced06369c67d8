/*
 * Reads the trigger from a button and adds a shooting clip to the base gun's shot.
 */
#include "game/shooter/umpscript.h"

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"

namespace game {

void umpscript::reflect(eng::Reflector& r) {
    r.field("camera1", camera1);
    r.field("metalHit", metalHit);
    r.field("MetalSparks", MetalSparks);
    reflectShared(r);
    r.operation("Reload", static_cast<HitscanGun*>(this), &HitscanGun::Reload);
}

bool umpscript::triggerHeld() const { return engine().input().button("Fire1"); }

void umpscript::playShot() {
    // This override replaces the base version, so without this call the shot would lose what
    // HitscanGun does for it.
    HitscanGun::playShot();
    if (auto* clips = getComponent<eng::Animation>()) clips->play(kShotClip);
}

}  // namespace game
