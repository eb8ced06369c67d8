#include "game/ragdolls/RagdollComeback.h"

#include "engine/core/Scene.h"

namespace game {

void RagdollComeback::reflect(eng::Reflector& r) {
    r.field("ragdoll", ragdoll);
    r.field("ragdollTemplate", ragdollTemplate);
    r.field("spot", spot);
    r.field("delay", delay);
}

void RagdollComeback::update() {
    const eng::GameObject* now = ragdoll.get();
    if (waiting_ || (now && !now->destroying())) return;
    waiting_ = true;
    startRoutine(comeBack(), "comeBack");
}

eng::Routine RagdollComeback::comeBack() {
    co_await eng::Wait::seconds(delay);
    waiting_ = false;
    const eng::GameObject* tpl = ragdollTemplate.get();
    const eng::GameObject* at = spot.get();
    if (!tpl || !at) co_return;
    ragdoll = &scene().instantiate(*tpl, at->transform().position(), at->transform().rotation());
}

}  // namespace game
