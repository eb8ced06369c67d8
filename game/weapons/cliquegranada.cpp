#include "game/weapons/cliquegranada.h"

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "game/weapons/LauncherFrame.h"

namespace game {

void cliquegranada::reflect(eng::Reflector& r) {
    r.field("projectile", projectile);
    r.field("arm", arm);
    r.field("throwSpeed", throwSpeed);
    r.field("maincamera", maincamera);
    r.field("minforce", minforce);
    r.field("maxforce", maxforce);
    r.operation("stonemouseclick", this, &cliquegranada::stonemouseclick);
}

void cliquegranada::stonemouseclick() {
    auto hit = launcher::tapTarget(*this);
    if (!hit) return;
    eng::GameObject* camera = maincamera.get();
    eng::GameObject* grenade = projectile.get();
    if (!camera || !grenade) return;

    const eng::Vec3 from = camera->transform().position();
    eng::GameObject& copy =
        launcher::throwCopy(*this, *grenade, from, (hit->point - from).normalized(), minforce, maxforce, throwSpeed);
    if (eng::GameObject* a = arm.get()) a->setActive(true);
    scene().destroy(copy, 3);
    startRoutine(armdesable(), "armdesable");
}

eng::Routine cliquegranada::armdesable() {
    co_await eng::Wait::seconds(0.3f);
    if (eng::GameObject* a = arm.get()) a->setActive(false);
}

}  // namespace game
