#pragma once

#include <utility>

#include "engine/core/Engine.h"

// An engine with one scene built by `builder`, stepped at a fixed 1/60 s.
class TestScene {
public:
    static constexpr float kFrame = 1 / 60.f;

    explicit TestScene(eng::SceneBuilder builder) {
        engine.scenes().add("test", std::move(builder));
        engine.loadSceneNow("test");
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(kFrame);
    }
    eng::Scene& scene() { return engine.scene(); }

    eng::Engine engine;
};
