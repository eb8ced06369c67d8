#pragma once

#include <cmath>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

// A headless engine with one scene built by `builder`, stepped at a fixed 1/60 s.
class RenderScene {
public:
    static constexpr float kFrame = 1 / 60.f;

    explicit RenderScene(eng::SceneBuilder builder, uint64_t seed = 1) : engine(config(seed)) {
        engine.scenes().add("test", std::move(builder));
        engine.loadSceneNow("test");
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(kFrame);
    }
    void seconds(float s) { frames(static_cast<int>(std::lround(s / kFrame))); }

    eng::Engine engine;

private:
    static eng::EngineConfig config(uint64_t seed) {
        eng::EngineConfig c;
        c.seed = seed;
        return c;
    }
};
