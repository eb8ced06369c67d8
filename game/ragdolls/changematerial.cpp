/*
 * Shows a hurt material on a renderer and starts a routine that puts the normal one back. The two
 * components run the same pair of methods and differ in how they reach the renderer: one through
 * its bound handle, the other by searching from its own object down.
 */
#include "game/ragdolls/changematerial.h"

#include "engine/core/GameObject.h"

namespace game {

namespace {
constexpr float kFlashSeconds = 0.5f;
}

void changematerial::reflect(eng::Reflector& r) {
    r.field("meshrenderer", meshrenderer);
    r.operation("changematerialhurt", this, &changematerial::changematerialhurt);
}

void changematerial::changematerialhurt() {
    // A part without a renderer cannot flash (a scene precondition); skip rather than crash.
    if (eng::MeshRenderer* mr = meshrenderer.get()) mr->material = material2;
    // A second hurt 0.3 s after the first starts its own routine: the first restores `material1`
    // at 0.5 s, the second writes it again at 0.8 s.
    startRoutine(Getbacktonormalmaterial(), "Getbacktonormalmaterial");
}

eng::Routine changematerial::Getbacktonormalmaterial() {
    co_await eng::Wait::seconds(kFlashSeconds);
    // Resolved again after the wait, since the renderer may have been removed in the meantime.
    if (eng::MeshRenderer* mr = meshrenderer.get()) mr->material = material1;
}

void changematerial_paid_ragdolls::reflect(eng::Reflector& r) {
    r.field("meshrenderer", meshrenderer);
    r.operation("changematerialhurt", this, &changematerial_paid_ragdolls::changematerialhurt);
}

void changematerial_paid_ragdolls::changematerialhurt() {
    if (auto* mr = gameObject().getComponentInChildren<eng::MeshRenderer>()) mr->material = material2;
    startRoutine(Getbacktonormalmaterial(), "Getbacktonormalmaterial");
}

eng::Routine changematerial_paid_ragdolls::Getbacktonormalmaterial() {
    co_await eng::Wait::seconds(kFlashSeconds);
    if (auto* mr = gameObject().getComponentInChildren<eng::MeshRenderer>()) mr->material = material1;
}

}  // namespace game
