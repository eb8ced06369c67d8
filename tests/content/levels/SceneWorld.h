/*
 * Opens one registered scene by name on a 1280 by 720 screen, so a test has it loaded and running
 * once the constructor returns. Object and component lookups throw when nothing matches, which
 * ends the test there instead of handing back null. Taps step the engine themselves, so the scene
 * has moved on when they return.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "content/Content.h"
#include "engine/app/Platform.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/services/AdService.h"
#include "engine/services/Analytics.h"
#include "engine/services/Preferences.h"
#include "tests/Harness.h"

// The game's own scenes in a headless engine, in the main or the waves build, opened by
// name; stepped at 1/60 s.
class SceneWorld : public Harness {
public:
    explicit SceneWorld(const std::string& name, bool waves = false, const eng::PlatformOptions& options = {},
                        uint64_t seed = 1)
        : Harness([&](eng::Engine& e) { eng::installPlatform(e, options); }, eng::EngineConfig{1280, 720, seed}) {
        // Registration comes first, since the load below finds the scene by its name.
        content::registerScenes(engine);
        engine.setBuildOrder(waves ? content::wavesBuildOrder() : content::mainBuildOrder());
        engine.loadSceneNow(name);
        engine.frame(kFrame);
    }
    eng::GameObject& object(std::string_view path) {
        eng::GameObject* o = scene().findPath(path);
        // A full path wins; a bare name is tried only when no path matches.
        if (!o) o = scene().find(path);
        if (!o) throw std::runtime_error("no object " + std::string(path));
        return *o;
    }
    template <class T>
    T& find() {
        T* t = scene().findComponent<T>(true);
        if (!t) throw std::runtime_error("no component");
        return *t;
    }
    // A tap (or click) at the screen point where the main camera sees `world`.
    void tapAt(eng::Vec3 world) {
        // Projected once, before the press: a moving target is not followed during the tap's two
        // frames.
        const eng::Vec3 p = eng::Camera::main(scene())->worldToScreenPoint(world);
        engine.input().pointerPressed(eng::Input::kMouse, {p.x, p.y});
        engine.frame(kFrame);
        // Released a frame after the press, so the scene sees the pointer held for one frame.
        engine.input().pointerReleased(eng::Input::kMouse);
        engine.frame(kFrame);
    }
    eng::Preferences& prefs() { return *engine.system<eng::Preferences>(); }
    eng::Analytics& analytics() { return *engine.system<eng::Analytics>(); }
};
