#pragma once

#include <utility>

#include "engine/core/Engine.h"
#include "tests/Harness.h"

// An engine with one scene built by `builder`, stepped at a fixed 1/60 s.
class TestScene : public Harness {
public:
    explicit TestScene(eng::SceneBuilder builder) { open("test", std::move(builder)); }
};
