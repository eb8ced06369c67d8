#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

// The headless engine under every test fixture: an engine made with `config` (the seed,
// the screen), quiet on the console, with the systems `install` adds before any scene
// loads, stepped at a fixed 1/60 s. A fixture derives from it, adds its scenes and loads
// one; `open` does both for the usual single scene.
class Harness {
public:
    static constexpr float kFrame = 1 / 60.f;
    using Install = std::function<void(eng::Engine&)>;

    explicit Harness(const Install& install = {}, const eng::EngineConfig& config = {}) : engine(config) {
        engine.log().setEcho(false);
        if (install) install(engine);
    }

    // Registers the scene `name` made by `builder` and loads it now.
    void open(const std::string& name, eng::SceneBuilder builder) {
        engine.scenes().add(name, std::move(builder));
        engine.loadSceneNow(name);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(kFrame);
    }
    void seconds(float s) { frames(static_cast<int>(std::lround(s / kFrame))); }
    // Frames until `done` holds, at most `limit`; returns whether it came true.
    template <class F>
    bool until(F done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            engine.frame(kFrame);
        }
        return done();
    }
    eng::Scene& scene() { return engine.scene(); }

    eng::Engine engine;
};
