#pragma once

#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Handle.h"
#include "engine/math/Vec3.h"

namespace eng {

class Engine;
class NavMeshAgent;
class Scene;

// The scene's navigation: a navigation mesh built with Recast from the static colliders
// (boxes and meshes without a body) the first time an agent needs one, and a Detour
// crowd that steers every enabled agent. Agents sign in when enabled.
class NavigationSystem : public EngineSystem {
public:
    NavigationSystem();
    ~NavigationSystem() override;

    static NavigationSystem& install(Engine& engine);
    static NavigationSystem* of(Engine& engine);

    void add(NavMeshAgent& a);
    void remove(NavMeshAgent& a);

    // The navigable point nearest `p` within a few metres; false when there is none.
    bool nearestPoint(Vec3 p, Vec3& out);
    // Rebuilds the mesh from the scene's static colliders at the next move.
    void invalidate();
    bool hasNavMesh() const;

    void sceneCreated(Scene& scene) override;
    void sceneUnloading(Scene& scene) override;
    void animate(float dt) override;

private:
    struct Impl;
    bool ensureMesh();
    std::unique_ptr<Impl> impl_;
    Scene* scene_ = nullptr;
    std::vector<Handle<NavMeshAgent>> agents_;
};

}  // namespace eng
