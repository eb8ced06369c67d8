#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Scene.h"

namespace eng::gl {

// The components of type T on the scene's active objects (Scene::findComponents), kept
// until the scene's structure version moves: the renderer asks for its meshes, lights,
// particle systems and cameras every frame, and each fresh look-up is a type test over
// every component of the scene.
template <class T>
class SceneComponents {
public:
    const std::vector<T*>& of(const Scene& scene) {
        if (scene_ != &scene || version_ != scene.structureVersion()) {
            list_ = scene.findComponents<T>();
            scene_ = &scene;
            version_ = scene.structureVersion();
        }
        return list_;
    }

private:
    const Scene* scene_ = nullptr;
    uint64_t version_ = 0;
    std::vector<T*> list_;
};

}  // namespace eng::gl
