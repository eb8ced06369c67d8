#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/Scene.h"

namespace eng {

// The enabled components of one type in each scene, in the order they were enabled,
// kept by the type's onEnable and onDisable (which a scene's unloading also calls). A
// script asking each frame whether any of them is in some state reads this short list
// instead of searching the scene: in scenes whose structure changes every frame (shots,
// shells) each search is a type test of every component.
template <class T>
class EnabledInScene {
public:
    static void add(T& c) { lists()[&c.scene()].push_back(&c); }
    static void remove(T& c) {
        auto& all = lists();
        auto it = all.find(&c.scene());
        if (it == all.end()) return;
        std::erase(it->second, &c);
        if (it->second.empty()) all.erase(it);
    }
    static const std::vector<T*>& of(const Scene& scene) {
        static const std::vector<T*> none;
        const auto& all = lists();
        auto it = all.find(&scene);
        return it == all.end() ? none : it->second;
    }

private:
    static std::unordered_map<const Scene*, std::vector<T*>>& lists() {
        static std::unordered_map<const Scene*, std::vector<T*>> byScene;
        return byScene;
    }
};

}  // namespace eng
