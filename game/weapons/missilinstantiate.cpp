/*
 * Checks on each update for a tapped target and launches one missile at it. Template, muzzle and
 * camera must all be present, else the tap has no effect and throwSpeed stays as it was.
 */
#include "game/weapons/missilinstantiate.h"

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "game/weapons/LauncherFrame.h"

namespace game {

void missilinstantiate::reflect(eng::Reflector& r) {
    r.field("missile", missile);
    r.field("endgun", endgun);
    r.field("throwSpeed", throwSpeed);
    r.field("maincamera", maincamera);
    r.field("minforce", minforce);
    r.field("maxforce", maxforce);
    r.operation("stonemouseclick", this, &missilinstantiate::stonemouseclick);
}

void missilinstantiate::stonemouseclick() {
    auto hit = launcher::tapTarget(*this);
    if (!hit) return;
    eng::GameObject* tpl = missile.get();
    eng::GameObject* muzzle = endgun.get();
    eng::GameObject* camera = maincamera.get();
    if (!tpl || !muzzle || !camera) return;
    throwSpeed = engine().random().range(minforce, maxforce);
    // The camera's rotation is passed as the starting turn, where the missile class passes the
    // muzzle's.
    eng::GameObject& copy =
        launcher::launchAtTarget(*this, *tpl, *muzzle, *camera, camera->transform().rotation(), hit->point, throwSpeed);
    // The delay bounds the life of a missile that hits nothing; one that bursts is removed earlier
    // by its missile_collision.
    scene().destroy(copy, 11);
}

}  // namespace game
