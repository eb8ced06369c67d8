/*
 * Each frame recounts the projectiles in flight from the scene, then turns a pointer press into a
 * ray from the main camera. If it strikes an object and the limit allows, tapped() lets the
 * derived launcher pick its target and call launch().
 */
#include "game/shooter/HomingLauncher.h"

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/math/Ray.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/weapons/LauncherFrame.h"

namespace game {

void HomingLauncher::reflectLauncher(eng::Reflector& r) {
    r.field("Miss", Miss);
    r.field("MissileLimit", MissileLimit);
    r.field("MissileCount", MissileCount);
    r.field("Missiles", Missiles);
}

void HomingLauncher::update() {
    Missiles.clear();
    // Projectiles already being destroyed are left out, so they free their place under the limit
    // straight away.
    for (eng::GameObject* o : scene().findAllWithTag("Missile"))
        if (!o->destroying()) Missiles.emplace_back(o);
    MissileCount = static_cast<int>(Missiles.size());

    eng::Input& input = engine().input();
    if (!input.pointerDown()) return;
    eng::Camera* camera = eng::Camera::main(scene());
    if (!camera) return;
    eng::RaycastHit hit;
    if (!eng::physics(*this).raycast(camera->screenPointToRay(input.pointerPosition()), hit)) return;
    // With a limit of 2, a tap is accepted at counts 0 and 1 and refused at 2.
    if (MissileCount > MissileLimit - 1) return;
    if (eng::GameObject* object = launcher::struckObject(hit.collider, hit.rigidbody)) tapped(hit, *object);
}

void HomingLauncher::launch() {
    if (eng::GameObject* tpl = Miss.get()) scene().instantiate(*tpl, transform().position(), transform().rotation());
}

}  // namespace game
