#pragma once

#include <functional>
#include <utility>

#include "engine/app/Platform.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "tests/Harness.h"

// A full headless engine (physics, animation, services) with one scene: a 200 x 200 m
// floor whose top is at y = 0, and whatever `extra` adds. Stepped at 1/60 s.
class CastScene : public Harness {
public:
    explicit CastScene(std::function<void(eng::Scene&)> extra = {})
        : Harness([](eng::Engine& e) { eng::installPlatform(e); }) {
        engine.scenes().add("cast", [extra = std::move(extra)](eng::Scene& s) {
            auto& floor = s.createObject("Floor");
            floor.transform().setPosition({0, -0.5f, 0});
            floor.addComponent<eng::BoxCollider>().size = {200, 1, 200};
            if (extra) extra(s);
        });
        engine.loadSceneNow("cast");
    }
    eng::Scene& store() { return engine.scene().templates(); }
};
