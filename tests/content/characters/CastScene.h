#pragma once

#include <functional>
#include <utility>

#include "engine/app/Platform.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"

// A full headless engine (physics, animation, services) with one scene: a 200 x 200 m
// floor whose top is at y = 0, and whatever `extra` adds. Stepped at 1/60 s.
class CastScene {
public:
    explicit CastScene(std::function<void(eng::Scene&)> extra = {}) {
        eng::installPlatform(engine);
        engine.scenes().add("cast", [extra = std::move(extra)](eng::Scene& s) {
            auto& floor = s.createObject("Floor");
            floor.transform().setPosition({0, -0.5f, 0});
            floor.addComponent<eng::BoxCollider>().size = {200, 1, 200};
            if (extra) extra(s);
        });
        engine.loadSceneNow("cast");
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(1 / 60.f);
    }
    eng::Scene& scene() { return engine.scene(); }
    eng::Scene& store() { return engine.scene().templates(); }

    eng::Engine engine;
};
