/*
 * Drives the game in a window, one frame per step, until something ends the loop. The constructor
 * adds the window, then the renderer, then the capture system that uses it; a failure on the way
 * leaves renderer_ null, so ok() is false and step() returns at once. Whether the loop ends by
 * itself or is destroyed early, onClose runs once.
 */
#include "engine/window/WindowedRunner.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/render/gl/GlRenderer.h"
#include "engine/window/Window.h"
#include "engine/window/WindowCapture.h"

namespace eng {

WindowedLoop::WindowedLoop(Engine& engine, WindowOptions options) : engine_(engine), options_(std::move(options)) {
    window_ = &engine_.addSystem<Window>(engine_, options_);
    if (!window_->ok()) {
        engine_.log().error("Window: cannot open: " + window_->error());
        result_ = 1;
        return;
    }
    GlRenderer& renderer = engine_.addSystem<GlRenderer>(engine_);
    if (!renderer.ok()) {
        result_ = 1;
        return;
    }
    renderer_ = &renderer;
    capture_ = &engine_.addSystem<WindowCapture>(engine_, renderer);
    engine_.provide<FrameCapture>(*capture_);
    if (options_.onOpen) options_.onOpen(*window_);
    const bool screenshot = !options_.screenshotPath.empty();
    // An explicit fixedDelta wins even for a screenshot; 0 left in fixed_ makes step() measure
    // real time.
    fixed_ = options_.fixedDelta > 0 ? options_.fixedDelta : (screenshot ? 1 / 60.f : 0.f);
    last_ = SDL_GetPerformanceCounter();
}

WindowedLoop::~WindowedLoop() {
    if (ok() && !closed_ && options_.onClose) options_.onClose();
}

bool WindowedLoop::step() {
    if (!ok() || closed_) return false;
    auto finish = [&] {
        // Set first, so neither a later step() nor the destructor calls onClose again.
        closed_ = true;
        if (options_.onClose) options_.onClose();
        return false;
    };
    if (!window_->pumpEvents()) return finish();
    const uint64_t now = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    // The ticks are subtracted as integers before the division: 500000 ticks at 10000000 per
    // second give 0.05 s.
    const float dt = fixed_ > 0 ? fixed_ : static_cast<float>(static_cast<double>(now - last_) / freq);
    last_ = now;
    engine_.frame(dt);
    ++frame_;
    if (options_.afterFrame) options_.afterFrame(*window_);
    // Written before the swap, because the back buffer's contents are undefined after it.
    capture_->flush();
    if (!options_.screenshotPath.empty() && frame_ >= std::max(1, options_.frames)) {
        std::string error;
        if (renderer_->writeScreenshot(options_.screenshotPath, error)) {
            engine_.log().info("Screenshot saved to " + options_.screenshotPath);
        } else {
            engine_.log().error("Screenshot failed: " + error);
            result_ = 1;
        }
        return finish();
    }
    window_->swapBuffers();
    if (options_.maxFrames > 0 && frame_ >= options_.maxFrames) return finish();
    return true;
}

int runWindowed(Engine& engine, const WindowOptions& options) {
    WindowedLoop loop(engine, options);
    while (loop.step()) {
    }
    return loop.result();
}

}  // namespace eng
