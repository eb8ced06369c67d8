/*
 * Turns a tap into a launch: the hit is looked up first, and a missing template, muzzle or camera
 * ends the call before a speed is drawn, so throwSpeed keeps its last value.
 */
#include "game/weapons/missile.h"

#include "engine/core/Engine.h"
#include "game/weapons/LauncherFrame.h"

namespace game {

void missile::reflect(eng::Reflector& r) {
    r.field("projectile", projectile);
    r.field("endgun", endgun);
    r.field("throwSpeed", throwSpeed);
    r.field("maincamera", maincamera);
    r.field("minforce", minforce);
    r.field("maxforce", maxforce);
    r.field("arm", arm);
    r.operation("stonemouseclick", this, &missile::stonemouseclick);
}

void missile::stonemouseclick() {
    auto hit = launcher::tapTarget(*this, launcher::kMissileTargetTags);
    if (!hit) return;
    eng::GameObject* tpl = projectile.get();
    eng::GameObject* muzzle = endgun.get();
    eng::GameObject* camera = maincamera.get();
    if (!tpl || !muzzle || !camera) return;
    // Each launch overwrites throwSpeed, so a value set through reflect lasts only until the next
    // one.
    throwSpeed = engine().random().range(minforce, maxforce);
    launcher::launchAtTarget(*this, *tpl, *muzzle, *camera, muzzle->transform().rotation(), hit->point, throwSpeed);
}

}  // namespace game
