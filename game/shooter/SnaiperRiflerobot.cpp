/*
 * Sets up a rapid rifle whose hits make the struck machine speak, then hands each hit to the
 * shared push and damage and to the metal mark. A hit without a voice or a clip skips the sound
 * alone.
 */
#include "game/shooter/SnaiperRiflerobot.h"

#include "engine/audio/AudioSource.h"

namespace game {

SnaiperRiflerobot::SnaiperRiflerobot() {
    RateOfSpeed = 0.2f;
    GunPower = 10000;
    curAmmo = maxAmmo = inventoryAmmo = 999;
}

void SnaiperRiflerobot::struck(const eng::RaycastHit& hit, eng::GameObject& object, eng::Vec3 direction) {
    if (auto* voice = object.getComponentInParent<eng::AudioSource>(); voice && robotsound)
        voice->playOneShot(robotsound);
    plainBodyHit(hit, object, direction);
    metalMark(hit, object);
}

}  // namespace game
