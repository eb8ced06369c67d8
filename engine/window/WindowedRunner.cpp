#include "engine/window/WindowedRunner.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/render/gl/GlRenderer.h"
#include "engine/window/Window.h"
#include "engine/window/WindowCapture.h"

namespace eng {

int runWindowed(Engine& engine, const WindowOptions& options) {
    Window& window = engine.addSystem<Window>(engine, options);
    if (!window.ok()) {
        engine.log().error("Window: cannot open: " + window.error());
        return 1;
    }
    GlRenderer& renderer = engine.addSystem<GlRenderer>(engine);
    if (!renderer.ok()) return 1;
    WindowCapture& capture = engine.addSystem<WindowCapture>(engine, renderer);
    engine.provide<FrameCapture>(capture);
    if (options.onOpen) options.onOpen(window);

    const bool screenshot = !options.screenshotPath.empty();
    const int shotFrame = std::max(1, options.frames);
    float fixed = options.fixedDelta > 0 ? options.fixedDelta : (screenshot ? 1 / 60.f : 0.f);
    int result = 0;
    int frame = 0;
    Uint64 last = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    while (window.pumpEvents()) {
        Uint64 now = SDL_GetPerformanceCounter();
        float dt = fixed > 0 ? fixed : static_cast<float>(static_cast<double>(now - last) / freq);
        last = now;
        engine.frame(dt);
        ++frame;
        if (options.afterFrame) options.afterFrame(window);
        capture.flush();
        if (screenshot && frame >= shotFrame) {
            std::string error;
            if (renderer.writeScreenshot(options.screenshotPath, error)) {
                engine.log().info("Screenshot saved to " + options.screenshotPath);
            } else {
                engine.log().error("Screenshot failed: " + error);
                result = 1;
            }
            break;
        }
        window.swapBuffers();
        if (options.maxFrames > 0 && frame >= options.maxFrames) break;
    }
    if (options.onClose) options.onClose();
    return result;
}

}  // namespace eng
