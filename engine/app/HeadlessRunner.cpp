/*
 * Drives an engine from start to exit code: it settles the scene name, opens the script, loads the
 * scene, and then lets a Console run the commands or step the frames. The name and the script are
 * checked before the load, so a wrong option returns 2 with no scene started.
 */
#include "engine/app/HeadlessRunner.h"

#include <fstream>
#include <iostream>

#include "engine/app/Console.h"
#include "engine/core/Engine.h"

namespace eng {

int runHeadless(Engine& engine, const HeadlessOptions& options, std::ostream& out, std::ostream& err) {
    std::string first = options.scene;
    if (first.empty()) {
        const std::string* s = engine.buildOrder().at(0);
        if (!s) {
            err << "no scene given and the build order is empty\n";
            return 2;
        }
        first = *s;
    }
    if (!engine.scenes().find(first)) {
        err << "unknown scene \"" << first << "\"\n";
        return 2;
    }
    std::ifstream file;
    // Stays null when no script was given, which selects the plain frame loop. `file` lives
    // outside the branch because this may point to it.
    std::istream* script = nullptr;
    if (options.scriptPath == "-") {
        script = &std::cin;
    } else if (!options.scriptPath.empty()) {
        file.open(options.scriptPath);
        if (!file) {
            err << "cannot open script " << options.scriptPath << "\n";
            return 2;
        }
        script = &file;
    }
    if (!engine.loadSceneNow(first)) {
        err << "cannot load scene \"" << first << "\"\n";
        return 2;
    }
    Console console(engine, options.frameDelta);
    if (!script) {
        for (int i = 0; i < options.frames; ++i) console.step();
        return 0;
    }
    int failed = console.runScript(*script, out);
    if (failed > 0) err << failed << (failed == 1 ? " command" : " commands") << " failed\n";
    // Any number of failures returns 1, so two failed commands are not mistaken for the 2 of a
    // failed start.
    return failed > 0 ? 1 : 0;
}

}  // namespace eng
