// What both navigations share (Detour's on the desktop, the straight walk of the
// browser build): finding the system and signing agents in.
#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavigationSystem.h"

namespace eng {

NavigationSystem& NavigationSystem::install(Engine& engine) {
    if (auto* s = engine.system<NavigationSystem>()) return *s;
    return engine.addSystem<NavigationSystem>();
}

NavigationSystem* NavigationSystem::of(Engine& engine) { return engine.system<NavigationSystem>(); }

void NavigationSystem::add(NavMeshAgent& a) {
    Handle<NavMeshAgent> h(a);
    if (std::find(agents_.begin(), agents_.end(), h) == agents_.end()) agents_.push_back(h);
}

}  // namespace eng
