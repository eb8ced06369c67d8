#pragma once

#include <cmath>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "tests/Harness.h"

// A headless engine with one scene built by `builder`, stepped at a fixed 1/60 s.
class RenderScene : public Harness {
public:
    explicit RenderScene(eng::SceneBuilder builder, uint64_t seed = 1)
        : Harness({}, eng::EngineConfig{1280, 720, seed}) {
        engine.scenes().add("test", std::move(builder));
        engine.loadSceneNow("test");
    }
};
