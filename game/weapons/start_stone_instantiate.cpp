/*
 * Throws stones on a timer: the repeating schedule set up at start runs the same throw that is
 * registered as a named operation, and each throw takes its muzzle pose afresh, so a muzzle that
 * moves or turns aims the next stone.
 */
#include "game/weapons/start_stone_instantiate.h"

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "game/weapons/LauncherFrame.h"

namespace game {

void start_stone_instantiate::reflect(eng::Reflector& r) {
    r.field("projectile", projectile);
    r.field("endgun", endgun);
    r.field("throwSpeed", throwSpeed);
    r.field("minforce", minforce);
    r.field("maxforce", maxforce);
    r.operation("stonemouseclick", this, &start_stone_instantiate::stonemouseclick);
}

void start_stone_instantiate::start() { invokeRepeating(&start_stone_instantiate::stonemouseclick, 0.2f, 2.f); }

void start_stone_instantiate::stonemouseclick() {
    eng::GameObject* muzzle = endgun.get();
    eng::GameObject* stone = projectile.get();
    // A missing muzzle or projectile skips this throw only; the schedule is not cancelled, so
    // throwing goes on once both resolve.
    if (!muzzle || !stone) return;
    eng::GameObject& copy = launcher::throwCopy(*this, *stone, muzzle->transform().position(),
                                                muzzle->transform().forward(), minforce, maxforce, throwSpeed);
    scene().destroy(copy, 8);
}

}  // namespace game
