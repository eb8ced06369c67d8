#pragma once

#include <SDL2/SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/mesh/MeshBuilder.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/gl/Screenshot.h"
#include "engine/window/Window.h"

// Keeps SDL's video open for the whole run, so the system GL driver stays loaded between
// tests instead of being unloaded and reloaded with each window (which also leaves its
// allocations unattributable for the leak sanitizer).
class KeepVideoOpen : public ::testing::Environment {
public:
    void SetUp() override { SDL_InitSubSystem(SDL_INIT_VIDEO); }
};
inline ::testing::Environment* const kKeepVideoOpen = ::testing::AddGlobalTestEnvironment(new KeepVideoOpen);

// A real window with the GL renderer over one scene built by the test, stepped at 1/60 s.
// Pixels are read back from the frame just drawn.
class GlFixture : public ::testing::Test {
public:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 180;

    struct Rgb {
        int r, g, b;
        int luma() const { return (r * 3 + g * 6 + b) / 10; }
    };

    void open(eng::SceneBuilder builder) {
        eng::EngineConfig cfg;
        cfg.screenWidth = kWidth;
        cfg.screenHeight = kHeight;
        engine = std::make_unique<eng::Engine>(cfg);
        eng::WindowOptions opts;
        opts.width = kWidth;
        opts.height = kHeight;
        opts.vsync = false;
        window = &engine->addSystem<eng::Window>(*engine, opts);
        ASSERT_TRUE(window->ok()) << window->error();
        renderer = &engine->addSystem<eng::GlRenderer>(*engine);
        ASSERT_TRUE(renderer->ok());
        engine->scenes().add("test", std::move(builder));
        ASSERT_TRUE(engine->loadSceneNow("test"));
    }

    void TearDown() override { engine.reset(); }

    // Steps `n` frames and reads the last one back.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            window->pumpEvents();
            engine->frame(1 / 60.f);
        }
        w = engine->screen().width;
        h = engine->screen().height;
        pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        // RENDER_TEST_PICTURES=<folder> keeps each test's last frame, to look at.
        if (const char* dir = std::getenv("RENDER_TEST_PICTURES")) {
            std::string error;
            std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
            eng::gl::writeFramebufferPng(std::string(dir) + "/" + name + ".png", w, h, error);
        }
        // Shown like a real frame: the GL driver picks up window size changes at the swap.
        window->swapBuffers();
    }

    // x, y from the bottom-left, as screen points are.
    Rgb at(int x, int y) const {
        size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
    Rgb atWorld(eng::Vec3 p) const {
        eng::Vec3 s = camera->worldToScreenPoint(p);
        return at(static_cast<int>(s.x), static_cast<int>(s.y));
    }
    // Mean of |difference| between horizontal neighbours: how much fine detail shows.
    double detail() const {
        double sum = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x + 1 < w; ++x) sum += std::abs(at(x, y).luma() - at(x + 1, y).luma());
        return sum / (static_cast<double>(w - 1) * h);
    }

    // ---- scene pieces ----
    eng::Camera& addCamera(eng::Scene& s, eng::Vec3 pos, eng::Vec3 target) {
        auto& o = s.createObject("Main Camera");
        o.setTag("MainCamera");
        o.transform().setPosition(pos);
        o.transform().lookAt(target);
        camera = &o.addComponent<eng::Camera>();
        return *camera;
    }
    eng::MeshRenderer& addMesh(eng::Scene& s, const eng::MeshPtr& mesh, eng::Color color, eng::Vec3 pos,
                               eng::Texture tex = eng::Texture::None) {
        auto& o = s.createObject(mesh->name);
        o.transform().setPosition(pos);
        return o.addComponent<eng::MeshRenderer>(mesh, eng::Material::make(color, tex));
    }
    eng::Light& addSun(eng::Scene& s, eng::Vec3 euler, float intensity = 1.2f) {
        auto& o = s.createObject("Sun");
        o.transform().setEulerAngles(euler);
        auto& l = o.addComponent<eng::Light>();
        l.type = eng::LightType::Directional;
        l.intensity = intensity;
        l.color = eng::Color::rgb(255, 244, 225);
        l.shadows = true;
        return l;
    }

    std::unique_ptr<eng::Engine> engine;
    eng::Window* window = nullptr;
    eng::GlRenderer* renderer = nullptr;
    eng::Camera* camera = nullptr;
    std::vector<uint8_t> pixels;
    int w = 0, h = 0;
};
