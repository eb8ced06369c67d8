// The navigation of the browser build, which has no Recast or Detour: each agent walks
// straight toward its destination over the ground at its speed and acceleration, turns
// to face where it walks and stops within its stopping distance. Nothing steers round
// walls or other agents; the scenes that use agents are open rooms, where that is what
// the crowd does too for most of a walk.
#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"

namespace eng {

struct NavigationSystem::Impl {
    bool ground = false;  // the scene has static geometry to walk on
    bool checked = false;
};

NavigationSystem::NavigationSystem() : impl_(std::make_unique<Impl>()) {}
NavigationSystem::~NavigationSystem() = default;

void NavigationSystem::remove(NavMeshAgent& a) {
    a.setCrowdIndex(-1);
    Handle<NavMeshAgent> h(a);
    agents_.erase(std::remove(agents_.begin(), agents_.end(), h), agents_.end());
}

bool NavigationSystem::hasNavMesh() const { return impl_->ground; }

void NavigationSystem::invalidate() { impl_->checked = false; }

bool NavigationSystem::ensureMesh() {
    if (impl_->checked) return impl_->ground;
    if (!scene_) return false;
    impl_->checked = true;
    impl_->ground = false;
    for (auto* b : scene_->findComponents<BoxCollider>())
        impl_->ground = impl_->ground || (b->enabled() && !b->isTrigger && !b->attachedRigidbody());
    for (auto* m : scene_->findComponents<MeshCollider>())
        impl_->ground = impl_->ground || (m->enabled() && !m->isTrigger && !m->attachedRigidbody());
    if (!impl_->ground) scene_->engine().log().warning("Navigation: no walkable surface in the scene");
    return impl_->ground;
}

bool NavigationSystem::nearestPoint(Vec3 p, Vec3& out) {
    if (!ensureMesh()) return false;
    out = p;
    return true;
}

void NavigationSystem::sceneCreated(Scene& scene) {
    scene_ = &scene;
    impl_->checked = false;
    agents_.clear();
}

void NavigationSystem::sceneUnloading(Scene&) {
    agents_.clear();
    impl_->checked = false;
    scene_ = nullptr;
}

void NavigationSystem::animate(float dt) {
    agents_.erase(std::remove_if(agents_.begin(), agents_.end(), [](const Handle<NavMeshAgent>& h) { return !h; }),
                  agents_.end());
    if (agents_.empty() || dt <= 0 || !ensureMesh()) return;
    for (auto& h : agents_) {
        NavMeshAgent& a = *h;
        if (!a.isActiveAndEnabled()) continue;
        a.setCrowdIndex(0);
        a.clearDestinationDirty();
        Vec3 at = a.transform().position();
        Vec3 want{};
        if (a.hasDestination()) {
            Vec3 to = a.destination() - at;
            to.y = 0;
            const float left = to.length();
            if (left > std::max(0.05f, a.stoppingDistance)) {
                // Slow down over the distance it needs to stop, as the crowd does.
                const float accel = std::max(0.f, a.acceleration), top = std::max(0.f, a.speed);
                const float braking = accel > 0 ? std::sqrt(2 * accel * left) : top;
                want = to * (std::min(top, braking) / left);
            }
        }
        Vec3 v = a.velocity();
        Vec3 dv = want - v;
        const float maxDv = std::max(0.f, a.acceleration) * dt;
        if (dv.length() > maxDv && dv.length() > 0) dv = dv * (maxDv / dv.length());
        v = v + dv;
        a.setVelocity(v);
        a.transform().setPosition(at + v * dt);
        Vec3 flat{v.x, 0, v.z};
        if (a.updateRotation && flat.lengthSquared() > 0.01f)
            a.transform().setRotation(Quat::lookRotation(flat.normalized()));
    }
}

}  // namespace eng
