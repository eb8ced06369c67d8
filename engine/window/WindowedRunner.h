#pragma once

#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/window/WindowOptions.h"

namespace eng {

class GlRenderer;
class Window;
class WindowCapture;

// The windowed game, one displayed frame at a time. Opening it opens the window with its
// OpenGL context, adds the Window system (SDL events -> engine input, cursor, the console
// key), the GlRenderer system, and provides the renderer as FrameCapture. Each step:
// events -> engine.frame(real or fixed delta) -> options.afterFrame -> the screenshot
// asked for -> swap. The desktop runs the steps in a loop (runWindowed); the browser
// calls step() once per animation frame.
class WindowedLoop {
public:
    // ok() says whether the window and its renderer opened (the reason is logged).
    WindowedLoop(Engine& engine, WindowOptions options);
    ~WindowedLoop();
    WindowedLoop(const WindowedLoop&) = delete;
    WindowedLoop& operator=(const WindowedLoop&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    // Runs one frame. False once the loop is over: the window closed, the frame limit
    // was reached or the screenshot was taken.
    bool step();
    // 0, or 1 when the window did not open or the screenshot could not be written.
    int result() const { return result_; }

private:
    Engine& engine_;
    WindowOptions options_;
    Window* window_ = nullptr;
    GlRenderer* renderer_ = nullptr;
    WindowCapture* capture_ = nullptr;
    float fixed_ = 0;
    int frame_ = 0;
    int result_ = 0;
    uint64_t last_ = 0;
    bool closed_ = false;
};

// Runs the windowed game until its loop is over and returns its result. The engine's
// scene should be loaded before the call (or is loaded by the caller from within the
// first frame). With `screenshotPath` set, writes a PNG after `frames` frames and returns
// 0 when it was written, 1 when not. Returns 1 when no window or GL context can be
// created.
int runWindowed(Engine& engine, const WindowOptions& options);

}  // namespace eng
