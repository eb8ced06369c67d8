#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "engine/app/CommandLine.h"
#include "engine/app/Console.h"
#include "engine/core/Engine.h"

namespace eng {
class ConsoleBox;
class WindowedLoop;
}  // namespace eng

namespace app {

// The game as every front end starts it: the engine with every system, the saved keys,
// the scenes and the build order the command line asks for; then either a headless run
// or the window, with the canvas, the immediate GUI and the console box drawn over the
// 3D view. The desktop steps the window in a loop; the browser once per animation frame.
class Game {
public:
    explicit Game(const eng::CommandLine& options);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    eng::Engine& engine() { return engine_; }
    eng::Console& console() { return console_; }

    int runHeadless(std::ostream& out, std::ostream& err);
    // Loads the first scene and opens the window: 0, or the exit status with the reason
    // on `err` (2: the scene is unknown, 1: the window did not open).
    int openWindow(std::ostream& err);
    // One displayed frame; false once the window is done.
    bool step();
    // The windowed run's exit status.
    int result() const;

private:
    eng::CommandLine options_;
    eng::Engine engine_;
    eng::Console console_;
    std::unique_ptr<eng::ConsoleBox> box_;
    std::unique_ptr<eng::WindowedLoop> loop_;
    std::string first_;
};

}  // namespace app
