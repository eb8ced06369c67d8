/*
 * Runs a gun frame by frame: update() advances the shot clock and the muzzle light, fires when the
 * trigger, mode, clock and magazine allow it, then looks at the reload button. fire() spends the
 * bullet, casts the ray and hands a hit to the derived gun's struck(), which can build its effect
 * from push(), sparks(), metalMark() and lampOut(). Reloading is a state held in svumode:
 * beginReload() sets it, which blocks firing, and the routine reloadDone() moves the bullets and
 * clears it.
 */
#include "game/shooter/HitscanGun.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/math/Ray.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MouseLook.h"
#include "engine/render/ParticleSystem.h"
#include "game/weapons/LauncherFrame.h"

namespace game {

namespace {
// The reloading pose's mouse-look sensitivities: the camera's, and the player's turn.
constexpr float kReloadLookCamera = 10;
constexpr float kReloadLookPlayer = 15;
constexpr float kReloadFieldOfView = 60;
constexpr float kReloadVolume = 0.7f;

// Turns a template's up axis onto the surface normal, so effects stand out from the surface that
// was hit.
eng::Quat surfaceTurn(const eng::RaycastHit& hit) { return eng::Quat::fromTo(eng::Vec3::up(), hit.normal); }
eng::Vec3 outFrom(const eng::RaycastHit& hit, float d) { return hit.point + hit.normal * d; }
}  // namespace

void HitscanGun::reflectShared(eng::Reflector& r) {
    r.field("MuzzleFlash", MuzzleFlash);
    r.field("Light", Light);
    r.field("RateOfSpeed", RateOfSpeed);
    r.field("GunPower", GunPower);
    r.field("_rateofSpeed", _rateofSpeed);
    r.field("curAmmo", curAmmo);
    r.field("maxAmmo", maxAmmo);
    r.field("inventoryAmmo", inventoryAmmo);
    r.field("timeout", timeout);
    r.field("Accuracy", Accuracy);
    r.field("svumode", svumode);
    r.field("_shoot_", _shoot_);
    r.field("aim", aim);
    r.field("reloadTime", reloadTime);
}

void HitscanGun::update() {
    const float dt = engine().time().deltaTime();
    _shoot_ = _Shoot ? _Shoot->name : std::string();
    // The clock stops counting once it has passed RateOfSpeed; a gun left idle gains no extra
    // shots.
    if (_rateofSpeed <= RateOfSpeed) _rateofSpeed += dt;

    // The light is switched through its range. fire() resets timeout after this block has run, so
    // the light comes on in the update following the shot.
    if (eng::Light* light = Light.get()) {
        if (timeout < kMuzzleLightTime) {
            timeout += dt;
            light->range = kMuzzleLightRange;
        } else {
            light->range = 0;
        }
    }

    // Modes 0 and 3 may fire; the reloading mode 4 may not.
    const bool ready = _rateofSpeed > RateOfSpeed && triggerHeld() && (svumode == 0 || svumode == 3) && curAmmo > 0;
    if (ready) {
        fire();
    } else if (eng::GameObject* flash = MuzzleFlash.get()) {
        // Each frame without a shot stops new flash particles, so the flash lasts only as long as
        // shots keep coming.
        if (auto* ps = flash->getComponent<eng::ParticleSystem>()) ps->emissionEnabled = false;
    }

    // Read after the shot, so a press in the firing frame sees the magazine already one bullet
    // lower.
    if (engine().input().buttonDown("Reload")) beginReload();
}

void HitscanGun::fire() {
    timeout = 0;
    playShot();

    eng::GameObject* cam = camera1.get();
    if (!cam) return;
    eng::Random& random = engine().random();
    const float x = random.range(-Accuracy, Accuracy);
    const float y = random.range(-Accuracy, Accuracy);
    // The spread is added in camera space before the rotation, so it stays sideways and vertical
    // on screen. With Accuracy 0.01 a shot lands up to about 1 m off on each axis at 100 m.
    const eng::Vec3 direction = cam->transform().rotation() * (eng::Vec3::forward() + eng::Vec3{x, y, 0});

    // The clock and the bullet are spent before the ray is cast, so a miss costs as much as a hit.
    _rateofSpeed = 0;
    curAmmo -= 1;
    if (eng::GameObject* flash = MuzzleFlash.get())
        if (auto* ps = flash->getComponent<eng::ParticleSystem>()) {
            ps->emissionEnabled = true;
            if (!ps->isPlaying()) ps->play();
        }

    // The ray needs a unit direction; struck() gets the unnormalized one, slightly longer than 1
    // when there is spread.
    eng::Ray ray{cam->transform().position(), direction.normalized()};
    if (!eng::physics(*this).raycast(ray, Hit, reach())) return;
    eng::GameObject* object = launcher::struckObject(Hit.collider, Hit.rigidbody);
    if (!object) return;
    struck(Hit, *object, direction);
}

void HitscanGun::playShot() {
    if (auto* source = getComponent<eng::AudioSource>(); source && Shoot) source->playOneShot(Shoot);
}

// Looks for the rigidbody on the object itself, not on its parents, and applies the force at the
// hit point, so an off-centre hit also spins the body.
bool HitscanGun::push(eng::GameObject& object, eng::Vec3 direction, eng::Vec3 point) const {
    eng::Rigidbody* body = object.getComponent<eng::Rigidbody>();
    if (!body) return false;
    body->addForceAtPosition(direction * static_cast<float>(GunPower), point);
    return true;
}

void HitscanGun::sparks(const eng::RaycastHit& hit) {
    if (eng::GameObject* tpl = MetalSparks.get()) scene().instantiate(*tpl, outFrom(hit, kPushOut), surfaceTurn(hit));
}

void HitscanGun::metalMark(const eng::RaycastHit& hit, eng::GameObject& object) {
    // An exact float comparison: a collider counts as metal only if its static friction is the
    // very value of kMetalFriction, so changing that number on a material ends its marks and
    // sparks here.
    if (!hit.collider || hit.collider->staticFriction() != kMetalFriction) return;
    if (eng::GameObject* tpl = metalHit.get()) {
        eng::GameObject& mark = scene().instantiate(*tpl, outFrom(hit, kMarkOut), surfaceTurn(hit));
        // Parented with its world pose kept, so the mark stays where the bullet hit and then moves
        // with the object.
        mark.transform().setParent(&object, true);
    }
    sparks(hit);
}

void HitscanGun::lampOut(eng::GameObject& object) {
    if (auto* sound = object.getComponent<eng::AudioSource>()) sound->setEnabled(true);
    if (auto* light = object.getComponentInChildren<eng::Light>(true)) light->setEnabled(false);
}

void HitscanGun::showAmmo(eng::Text* text) const {
    if (text) text->text = std::to_string(curAmmo) + "/" + std::to_string(inventoryAmmo);
}

void HitscanGun::Reload() {
    // With 5 of 12 loaded, 7 are free: a reserve of 4 gives 9 loaded and 0 left, a reserve of 24
    // gives 12 loaded and 17 left.
    const int free = maxAmmo - curAmmo;
    if (inventoryAmmo < free) {
        curAmmo += inventoryAmmo;
        inventoryAmmo = 0;
    } else {
        inventoryAmmo -= free;
        curAmmo = maxAmmo;
    }
}

void HitscanGun::beginReload() {
    // The reloading() test keeps a second press from starting another routine while the first is
    // waiting.
    if (!isActiveAndEnabled() || inventoryAmmo <= 0 || curAmmo == maxAmmo || reloading()) return;
    eng::GameObject* cam = camera1.get();
    if (cam)
        if (auto* view = cam->getComponent<eng::Camera>()) view->fieldOfView = kReloadFieldOfView;
    aim = false;
    if (auto* source = getComponent<eng::AudioSource>(); source && Reloaded)
        source->playOneShot(Reloaded, kReloadVolume);
    // Set before the routine starts, so no shot can be fired during the wait.
    svumode = kReloadingMode;
    if (cam)
        if (auto* look = cam->getComponent<eng::MouseLook>()) {
            look->sensitivityX = kReloadLookCamera;
            look->sensitivityY = kReloadLookCamera;
        }
    if (eng::GameObject* player = scene().findWithTag("Player"))
        if (auto* look = player->getComponent<eng::MouseLook>()) look->sensitivityX = kReloadLookPlayer;
    if (auto* clips = getComponent<eng::Animation>(); clips && clips->hasClip(reloadClip)) clips->play(reloadClip);
    startRoutine(reloadDone(), "reloadDone");
}

// The counts change only after the wait, so the ammo display keeps the old numbers until the
// reload ends. The mode is cleared last, when the magazine is already filled.
eng::Routine HitscanGun::reloadDone() {
    co_await eng::Wait::seconds(reloadTime);
    Reload();
    svumode = 0;
}

}  // namespace game
