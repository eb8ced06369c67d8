#pragma once

#include <functional>
#include <string>

namespace eng {

class Window;

struct WindowOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    // Ask for an OpenGL ES 3.0 context before desktop GL 3.3 core (as on phones).
    bool preferGles = false;
    std::string title = "Ragdoll Sandbox";
    // With a path: write a PNG of the frame after `frames` frames (at least 1), then return.
    std::string screenshotPath;
    int frames = 0;
    // Above 0: stop after this many frames even without a screenshot (benchmarks, tests).
    int maxFrames = 0;
    // Steps each frame by this fixed time instead of the wall clock (tests repeat
    // exactly); 0 uses real time, except for screenshots, which step at 1/60 s.
    float fixedDelta = 0;
    // Called once the window and its GL context exist (attach GL users such as the UI
    // here), and before they go away.
    std::function<void(Window&)> onOpen;
    std::function<void()> onClose;
    // Called after each engine.frame() returns, before the frame is shown: work that must
    // not run inside a frame (the console box's pending lines) goes here.
    std::function<void(Window&)> afterFrame;
};

}  // namespace eng
