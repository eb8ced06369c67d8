// The game: parses the options, sets up the engine with every system and scene, then
// runs windowed, or headless with --headless or --script. In the browser the options
// come from the page's address and the page drives the frames.
#include <iostream>
#include <memory>

#include "app/Game.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "app/WebPage.h"
#endif

int main(int argc, char** argv) {
    eng::CommandLine cl;
    std::string error;
    if (!eng::parseCommandLine(argc, argv, cl, error)) {
        std::cerr << error << "\n";
        return 2;
    }
    if (cl.help) {
        std::cout << eng::commandLineHelp("ragdollsandbox");
        return 0;
    }
    auto game = std::make_unique<app::Game>(cl);
    if (cl.headless) return game->runHeadless(std::cout, std::cerr);
    if (int status = game->openWindow(std::cerr)) return status;
#ifdef __EMSCRIPTEN__
    // The page calls the frame from its animation frames; the game lives as long as the page.
    app::web::run(*game.release());
    return 0;
#else
    while (game->step()) {
    }
    return game->result();
#endif
}
