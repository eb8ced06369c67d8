#pragma once

#include <string>

namespace eng {

struct WindowOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    std::string title = "Ragdoll Sandbox";
    // With a path: write a PNG of the frame after `frames` frames (at least 1), then return.
    std::string screenshotPath;
    int frames = 0;
    // Above 0: stop after this many frames even without a screenshot (benchmarks, tests).
    int maxFrames = 0;
    // Steps each frame by this fixed time instead of the wall clock (screenshots and
    // tests repeat exactly); 0 uses real time.
    float fixedDelta = 0;
};

}  // namespace eng
