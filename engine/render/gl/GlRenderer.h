#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace eng {

class Engine;
class Camera;
class Scene;

// What the last frame drawn cost.
struct RenderStats {
    int drawCalls = 0;     // every glDraw* of the frame: shadows, sky, meshes, particles, effects
    int meshesDrawn = 0;   // mesh renderers that passed culling
    int meshesCulled = 0;  // mesh renderers outside the view
    int particlesDrawn = 0;
    int shadowCasters = 0;
};

// The forward OpenGL 3.3 renderer, as an engine system. Its render() hook draws the
// active scene from every enabled camera, in rising depth (the first clears to the
// sky, later ones draw over it): the sun's soft shadow map, opaque meshes with
// hemisphere ambient, the sun, point and spot lights and fog, the sky, transparent
// meshes and particles back to front, then per camera the full-screen blur and the
// crosshair. It leaves the default framebuffer bound, the whole drawable as viewport,
// depth test, culling and blending off for the UI drawn after it.
//
// Draws at engine.screen()'s size, which the window keeps equal to its drawable size.
// Needs a current GL 3.3 core (or GLES 3.0) context for its whole life: construct it
// after the window's context exists and destroy it before.
class GlRenderer : public EngineSystem {
public:
    explicit GlRenderer(Engine& engine);
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // False when a shader failed to build (the reason is in the log); nothing is drawn.
    bool ok() const;

    void render() override;
    const RenderStats& stats() const;

    // On by default: renderers that hold still are merged per material (StaticBatches).
    // Off draws every renderer on its own, to compare the two.
    void setStaticBatching(bool on);

    // Reads the default framebuffer as it is now (call after the GUI drew, before the
    // swap) and writes it as a PNG. False with the reason in `error` on failure.
    bool writeScreenshot(const std::string& path, std::string& error);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
