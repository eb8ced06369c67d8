#include "engine/core/Engine.h"

namespace eng {

Engine::Engine(EngineConfig config) : config_(config), random_(config.seed) {
    screen_.width = config.screenWidth;
    screen_.height = config.screenHeight;
}

Engine::~Engine() {
    if (scene_) {
        for (auto& s : systems_) s->sceneUnloading(*scene_);
        scene_->unload();
        scene_.reset();
    }
    // Systems go in reverse order of addition: later ones may use earlier ones.
    while (!systems_.empty()) systems_.pop_back();
}

void Engine::loadScene(std::string_view name) {
    if (!registry_.find(name)) {
        log_.warning("Scene '" + std::string(name) + "' couldn't be loaded: no such scene");
        return;
    }
    pendingLoad_ = std::string(name);
}

void Engine::loadScene(int buildIndex) {
    const std::string* name = buildOrder_.at(buildIndex);
    if (!name || !registry_.find(*name)) {
        log_.warning("Scene with build index " + std::to_string(buildIndex) +
                     " couldn't be loaded: not in the build order '" + buildOrder_.name + "'");
        return;
    }
    pendingLoad_ = *name;
}

void Engine::visitBuildOrder(BuildOrder order) {
    // A visit from within a visit still returns to the game's own build.
    if (!homeOrder_) homeOrder_ = std::move(buildOrder_);
    buildOrder_ = std::move(order);
}

bool Engine::loadSceneNow(std::string_view name) {
    const SceneBuilder* builder = registry_.find(name);
    if (!builder) {
        log_.warning("Scene '" + std::string(name) + "' couldn't be loaded: no such scene");
        return false;
    }
    if (scene_) {
        for (auto& s : systems_) s->sceneUnloading(*scene_);
        scene_->unload();
        scene_.reset();
    }
    // A tap or click that loaded the scene is let go of, so it does nothing in the new
    // one; a key still held down stays held (the window reports when it comes up), so a
    // player holding a walk key through a restart keeps walking.
    input_.releaseAll(false);
    if (homeOrder_) {
        const std::string* homeFirst = homeOrder_->at(0);
        if ((homeFirst && *homeFirst == name) || (buildOrder_.indexOf(name) < 0 && homeOrder_->indexOf(name) >= 0)) {
            buildOrder_ = std::move(*homeOrder_);
            homeOrder_.reset();
        }
    }
    scene_ = std::make_unique<Scene>(*this, std::string(name), buildOrder_.indexOf(name));
    time_.sceneLoaded();
    for (auto& s : systems_) s->sceneCreated(*scene_);
    (*builder)(*scene_);
    scene_->activate();
    return true;
}

void Engine::frame(float realDelta) {
    time_.beginFrame(realDelta);
    input_.beginFrame();
    if (!scene_) return;
    Scene& scene = *scene_;
    for (auto& s : systems_) s->beginFrame();

    if (time_.suspended()) {
        // Under a full-screen advert only the platform runs: the last picture, the
        // overlays of the GUI pass, and a load the console may have asked for.
        for (auto& s : systems_) s->render();
        for (auto& s : systems_) s->beginGui();
        for (auto& s : systems_) s->endGui();
        for (auto& s : systems_) s->endFrame();
        if (pendingLoad_) {
            std::string name = std::move(*pendingLoad_);
            pendingLoad_.reset();
            loadSceneNow(name);
        }
        return;
    }

    scene.runStarts();
    for (int steps = time_.takeFixedSteps(); steps > 0; --steps) {
        time_.beginFixedStep();
        scene.runPass(kHookFixedUpdate);
        for (auto& s : systems_) s->fixedStep(Time::kFixedDeltaTime);
        time_.endFixedStep();
        scene.flushRemovals();
        scene.runStarts();
    }
    scene.runStarts();
    scene.runPass(kHookUpdate);
    scene.scheduler().run();
    for (auto& s : systems_) s->animate(time_.deltaTime());
    scene.runPass(kHookLookAt);
    scene.runPass(kHookLateUpdate);
    for (auto& s : systems_) s->beforeRender();
    for (auto& s : systems_) s->render();
    for (auto& s : systems_) s->afterRender();
    for (auto& s : systems_) s->beginGui();
    scene.runPass(kHookGui);
    for (auto& s : systems_) s->endGui();

    scene.dueTimedRemovals();
    scene.flushRemovals();
    for (auto& s : systems_) s->endFrame();
    if (pendingLoad_) {
        std::string name = std::move(*pendingLoad_);
        pendingLoad_.reset();
        loadSceneNow(name);
    }
}

}  // namespace eng
