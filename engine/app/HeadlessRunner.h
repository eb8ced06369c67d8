#pragma once

#include <iosfwd>
#include <string>

namespace eng {

class Engine;

struct HeadlessOptions {
    // The scene to load first; empty loads build index 0 of the engine's build order.
    std::string scene;
    // Console commands to run, then exit; "-" reads standard input; empty runs `frames`.
    std::string scriptPath;
    // Without a script: frames to run before exiting.
    int frames = 0;
    float frameDelta = 1.0f / 60.0f;
};

// Runs the engine without a window: loads the first scene, then runs the script's
// commands through the console (or `frames` frames), writing the console's output to
// `out` and problems to `err`. Returns 0 when everything succeeded, 1 when any command
// failed, 2 when the scene or the script could not be opened.
int runHeadless(Engine& engine, const HeadlessOptions& options, std::ostream& out, std::ostream& err);

}  // namespace eng
