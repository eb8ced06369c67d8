/*
 * Carries a tap through to a timed throw: the target is found first, then the origin and template
 * are checked, and only then is a copy made, the arm shown and the end of both scheduled. Derived
 * launchers supply the origin, the speed bounds and the lifetime.
 */
#include "game/weapons/TapThrower.h"

#include "engine/core/Engine.h"
#include "game/weapons/LauncherFrame.h"

namespace game {

void TapThrower::reflectHead(eng::Reflector& r) {
    r.field("projectile", projectile);
    r.field("arm", arm);
}

void TapThrower::reflectTail(eng::Reflector& r) {
    r.field("minforce", minforce);
    r.field("maxforce", maxforce);
    r.operation("stonemouseclick", this, &TapThrower::stonemouseclick);
}

void TapThrower::stonemouseclick() {
    auto hit = launcher::tapTarget(*this);
    if (!hit) return;
    const eng::GameObject* origin = throwOrigin();
    eng::GameObject* tpl = projectile.get();
    if (!origin || !tpl) return;

    const eng::Vec3 from = origin->transform().position();
    eng::GameObject& copy =
        launcher::throwCopy(*this, *tpl, from, (hit->point - from).normalized(), minforce, maxforce, throwSpeed);
    if (eng::GameObject* a = arm.get()) a->setActive(true);
    scene().destroy(copy, lifetime_);
    startRoutine(armdesable(), "armdesable");
}

eng::Routine TapThrower::armdesable() {
    // The arm is looked up again after the wait, since it may be gone by then.
    co_await eng::Wait::seconds(0.3f);
    if (eng::GameObject* a = arm.get()) a->setActive(false);
}

}  // namespace game
