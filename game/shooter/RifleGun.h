#pragma once

#include "engine/audio/AudioSource.h"
#include "game/player/butoonfire.h"
#include "game/shooter/EnemyHealth.h"
#include "game/shooter/HitscanGun.h"
#include "game/shooter/scorepoints.h"

namespace game {

// The sniper rifles: held by the on-screen fire area, each shot at a random pitch on
// `source` with the shot animation, and a body shot that deals `damagePerShot` to an
// enemy's health.
class RifleGun : public HitscanGun {
public:
    eng::Handle<butoonfire> areabutton;
    int damagePerShot = 10;
    eng::Handle<eng::AudioSource> source;
    float lowPitchRange = 0.65f;
    float highPitchRange = 1.6f;
    eng::Handle<scorepoints> scorepoint;

protected:
    RifleGun() = default;
    RifleGun(const RifleGun&) = default;

    void reflectRifle(eng::Reflector& r);
    bool triggerHeld() const override;
    void playShot() override;

    // The test rifles' body hit: push and sparks, then damage to the health on the
    // struck collider's own object, with no test of death and no kill counted.
    void plainBodyHit(const eng::RaycastHit& hit, eng::GameObject& object, eng::Vec3 direction);
};

}  // namespace game
