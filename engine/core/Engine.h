#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/BuildOrder.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/services/Log.h"
#include "engine/time/Time.h"

namespace eng {

struct EngineConfig {
    int screenWidth = 1280;
    int screenHeight = 720;
    uint64_t seed = 1;
};

// The platform the components run on: the active scene, time, input, random numbers,
// the log, and the systems (physics, rendering, audio, services) added to it.
// Everything runs on one thread; Engine::frame is the one place the frame order lives.
class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Time& time() { return time_; }
    Input& input() { return input_; }
    Random& random() { return random_; }
    Screen& screen() { return screen_; }
    Log& log() { return log_; }

    // Systems, looked up by their exact type.
    template <class T, class... Args>
    T& addSystem(Args&&... args) {
        auto s = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *s;
        systemsByType_[std::type_index(typeid(T))] = s.get();
        systems_.push_back(std::move(s));
        return ref;
    }
    template <class T>
    T* system() const {
        auto it = systemsByType_.find(std::type_index(typeid(T)));
        return it == systemsByType_.end() ? nullptr : static_cast<T*>(it->second);
    }
    // Registers an existing system under an interface type as well (the ad service as
    // AdService, say).
    template <class Interface>
    void provide(Interface& s) {
        systemsByType_[std::type_index(typeid(Interface))] = &s;
    }

    SceneRegistry& scenes() { return registry_; }
    const BuildOrder& buildOrder() const { return buildOrder_; }
    // Switches to another build for good (start-up, tests); it ends a visit.
    void setBuildOrder(BuildOrder order) {
        buildOrder_ = std::move(order);
        homeOrder_.reset();
    }
    // Opens another build for a while (the waves from the main game's menu). The build
    // it came from comes back as soon as the game opens that build's first scene (its
    // main menu) or a scene the visited build does not list but it does: that scene, and
    // every load by index after it, has its place in the game's own build again.
    void visitBuildOrder(BuildOrder order);

    bool hasScene() const { return scene_ != nullptr; }
    Scene& scene() { return *scene_; }

    // Requests a scene change; it takes effect at the end of the current frame. An
    // unknown name or index is logged and ignored. The last request of a frame wins.
    void loadScene(std::string_view name);
    void loadScene(int buildIndex);
    bool loadPending() const { return pendingLoad_.has_value(); }
    // Replaces the scene at once: for start-up and tests, never from a component.
    bool loadSceneNow(std::string_view name);

    // One frame, in this order:
    //   input -> systems' beginFrame (UI routing) -> scene-start hooks -> physics steps owed by scaled time (for each:
    //   fixedUpdate, the world step with its contact and trigger callbacks, removals)
    //   -> scene-start hooks -> update -> routines and scheduled calls -> animation and
    //   look-at -> late update -> render -> GUI pass -> removals (timed ones due, then
    //   marked) -> a requested scene load.
    // While the time is suspended (a full-screen advert is up) the scene's passes are left
    // out: input, beginFrame, render, the systems' GUI hooks, endFrame and a load remain.
    void frame(float realDelta);

private:
    std::optional<int> resolve(std::string_view name) const;

    EngineConfig config_;
    Time time_;
    Input input_;
    Random random_;
    Screen screen_;
    Log log_;
    SceneRegistry registry_;
    BuildOrder buildOrder_;
    std::optional<BuildOrder> homeOrder_;  // the build a visit left
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::unordered_map<std::type_index, void*> systemsByType_;
    std::unique_ptr<Scene> scene_;
    std::optional<std::string> pendingLoad_;
};

}  // namespace eng
