#include "game/weapons/stoneinstantiate.h"

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/Preferences.h"
#include "game/SavedKeys.h"
#include "game/weapons/LauncherFrame.h"
#include "game/weapons/WeaponStrength.h"

namespace game {

void stoneinstantiate::reflect(eng::Reflector& r) {
    r.field("projectile", projectile);
    r.field("arm", arm);
    r.field("endgun", endgun);
    r.field("throwSpeed", throwSpeed);
    r.field("minforce", minforce);
    r.field("maxforce", maxforce);
    r.operation("stonemouseclick", this, &stoneinstantiate::stonemouseclick);
}

void stoneinstantiate::start() {
    eng::Preferences& store = eng::prefs(engine());
    int level = get(store, kStoneLevel, 0);
    int step = get(store, kStoneSliderValue, 0);
    if (auto row = kStoneStrength.pick(level, step)) {
        minforce = row->first;
        maxforce = row->second;
    }
}

void stoneinstantiate::stonemouseclick() {
    auto hit = launcher::tapTarget(*this);
    if (!hit) return;
    eng::GameObject* muzzle = endgun.get();
    eng::GameObject* stone = projectile.get();
    if (!muzzle || !stone) return;

    const eng::Vec3 from = muzzle->transform().position();
    eng::GameObject& copy =
        launcher::throwCopy(*this, *stone, from, (hit->point - from).normalized(), minforce, maxforce, throwSpeed);
    if (eng::GameObject* a = arm.get()) a->setActive(true);
    scene().destroy(copy, 8);
    startRoutine(armdesable(), "armdesable");
}

eng::Routine stoneinstantiate::armdesable() {
    co_await eng::Wait::seconds(0.3f);
    if (eng::GameObject* a = arm.get()) a->setActive(false);
}

}  // namespace game
