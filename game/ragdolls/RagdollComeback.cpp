/*
 * Watches one ragdoll each frame and replaces it along one of two paths. One that is gone starts
 * the delayed comeBack() routine; one lost from view too long is destroyed and replaced in the
 * same frame. Both end in bringNew(), which points `ragdoll` at the copy to be watched next.
 */
#include "game/ragdolls/RagdollComeback.h"

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void RagdollComeback::reflect(eng::Reflector& r) {
    r.field("ragdoll", ragdoll);
    r.field("ragdollTemplate", ragdollTemplate);
    r.field("spot", spot);
    r.field("delay", delay);
    r.field("outOfViewDelay", outOfViewDelay);
    r.field("awayFromSpot", awayFromSpot);
}

void RagdollComeback::update() {
    eng::GameObject* now = ragdoll.get();
    if (waiting_) return;
    if (!now || now->destroying()) {
        // Keeps the following frames from starting a second routine during the delay.
        waiting_ = true;
        startRoutine(comeBack(), "comeBack");
        return;
    }
    // A single frame in view clears the count: 2.9 s lost and then seen starts again from 0.
    outOfView_ = lostFromView(*now) ? outOfView_ + engine().time().deltaTime() : 0;
    if (outOfView_ < outOfViewDelay) return;
    outOfView_ = 0;
    scene().destroy(*now);
    // Replaces the handle at once; otherwise the next frame would find the old ragdoll being
    // destroyed and start comeBack() too.
    bringNew();
}

bool RagdollComeback::lostFromView(const eng::GameObject& now) const {
    const auto* body = now.getComponentInChildren<eng::Rigidbody>();
    const eng::Camera* camera = eng::Camera::main(scene());
    const eng::GameObject* at = spot.get();
    if (!body || !camera || !at) return false;
    const eng::Vec3 p = body->position();
    // Across the floor only: a man standing in his place has his hips a metre above it.
    const eng::Vec3 from = p - at->transform().position();
    if (from.x * from.x + from.z * from.z <= awayFromSpot * awayFromSpot) return false;
    return !camera->sees(p);
}

eng::Routine RagdollComeback::comeBack() {
    co_await eng::Wait::seconds(delay);
    waiting_ = false;
    bringNew();
}

void RagdollComeback::bringNew() {
    const eng::GameObject* tpl = ragdollTemplate.get();
    const eng::GameObject* at = spot.get();
    if (!tpl || !at) return;
    ragdoll = &scene().instantiate(*tpl, at->transform().position(), at->transform().rotation());
}

}  // namespace game
