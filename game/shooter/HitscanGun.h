#pragma once

#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Light.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"

namespace game {

// What every hitscan gun shares: the trigger held, a shot every `RateOfSpeed` seconds
// (strictly more must pass) while the magazine holds bullets, one ray per shot from the
// camera along its view with a small random spread, the muzzle flash and light, the
// push given to the struck body, sparks and metal marks, and the reload.
//
// Each member of the family says what holds its trigger, how far it reaches, how a shot
// sounds and what a hit does (struck()).
//
// Reload: the input button "Reload" (R), when the reserve holds bullets and the
// magazine is not full, lowers the gun to reload: field of view 60, `aim` off, the
// reload sound, `svumode` 4 (no firing) and the mouse-look sensitivities of the
// reloading pose. `reloadTime` seconds later the bullets move from the reserve into the
// magazine (Reload()) and the gun fires again (`svumode` 0).
class HitscanGun : public eng::Component {
public:
    static constexpr float kPushOut = 0.01f;       // m off the surface for sparks
    static constexpr float kMarkOut = 0.001f;      // m off the surface for a bullet mark
    static constexpr float kMetalFriction = 0.2f;  // metal is told by this static friction
    static constexpr float kMuzzleLightRange = 15;
    static constexpr float kMuzzleLightTime = 0.1f;  // s the light shines after a shot

    eng::Handle<eng::GameObject> camera1;
    eng::Handle<eng::GameObject> metalHit;     // template: the mark on metal
    eng::Handle<eng::GameObject> MetalSparks;  // template: sparks at a hit
    eng::Handle<eng::GameObject> MuzzleFlash;  // carries the muzzle flash's particles
    eng::Handle<eng::Light> Light;
    eng::RaycastHit Hit;  // the last shot's hit, valid until the frame's removals
    float RateOfSpeed = 0.5f;
    int GunPower = 8000;
    float _rateofSpeed = 0;
    int curAmmo = 0;
    int maxAmmo = 12;
    int inventoryAmmo = 24;
    float timeout = 0.2f;
    eng::AudioClipPtr Shoot;
    eng::AudioClipPtr Reloaded;
    float Accuracy = 0.01f;
    int svumode = 0;
    eng::ClipPtr _Shoot;  // the shot animation  NOLINT(bugprone-reserved-identifier): the game's field name
    std::string _shoot_;  // its name, refreshed every frame
    bool aim = false;
    // How long the reload takes; the reload clip of the gun, when it has one, plays over it.
    float reloadTime = 1.2f;
    std::string reloadClip = "reload";

    // Moves bullets from the reserve into the magazine, as many as fit.
    void Reload();
    // What the reload key does (a touch screen's reload button calls it too): lowers the
    // gun to reload when the reserve holds bullets and the magazine is not full.
    void beginReload();
    bool reloading() const { return svumode == kReloadingMode; }
    // Shows `curAmmo` "/" `inventoryAmmo` run together ("33/33") on `text`.
    void showAmmo(eng::Text* text) const;

    void update() override;

protected:
    static constexpr int kReloadingMode = 4;

    HitscanGun() = default;
    HitscanGun(const HitscanGun&) = default;

    // The fields shared by every member, in their order, from `MuzzleFlash` on.
    void reflectShared(eng::Reflector& r);

    virtual bool triggerHeld() const = 0;
    virtual float reach() const { return 10000; }
    // The shot's sound and animation. By default the shot sound plays on the gun's own
    // audio source at the pitch it has, with no animation.
    virtual void playShot();
    // What a hit does to `object`, the object of the struck body (or of the collider).
    virtual void struck(const eng::RaycastHit& hit, eng::GameObject& object, eng::Vec3 direction) = 0;

    // Pieces the members' struck() is made of.
    // Pushes the object's body along the shot for one physics step; false without a body.
    bool push(eng::GameObject& object, eng::Vec3 direction, eng::Vec3 point) const;
    void sparks(const eng::RaycastHit& hit);
    // A mark that stays on metal (told by its friction) and sparks.
    void metalMark(const eng::RaycastHit& hit, eng::GameObject& object);
    // A lamp hit goes out with its sound.
    static void lampOut(eng::GameObject& object);

private:
    void fire();
    eng::Routine reloadDone();
};

}  // namespace game
