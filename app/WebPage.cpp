#include "app/WebPage.h"

#include <emscripten.h>

#include <string>

#include "app/Game.h"
#include "engine/services/Preferences.h"

namespace app::web {

namespace {

Game* g_game = nullptr;
int g_storedCommits = 0;

void frame(void*) {
    if (!g_game->step()) {
        emscripten_cancel_main_loop();
        return;
    }
    if (auto* prefs = g_game->engine().system<eng::Preferences>(); prefs && prefs->commits() != g_storedCommits) {
        g_storedCommits = prefs->commits();
        EM_ASM({ Module.storeSync(); });
    }
}

}  // namespace

void run(Game& game) {
    g_game = &game;
    // 0: at the browser's own frame rate (requestAnimationFrame).
    emscripten_set_main_loop_arg(frame, nullptr, 0, false);
}

}  // namespace app::web

// Runs one console line between frames, as the window's console box does, and returns
// "ok" or "error", a newline, then what it printed. For the page's own tests and for a
// player's browser console: Module.ccall('sandbox_console', 'string', ['string'], [line]).
extern "C" EMSCRIPTEN_KEEPALIVE const char* sandbox_console(const char* line) {
    static std::string result;
    if (!app::web::g_game) return "error\nthe game has not started";
    std::string out;
    bool ok = app::web::g_game->console().execute(line ? line : "", out);
    result = (ok ? "ok\n" : "error\n") + out;
    return result.c_str();
}
