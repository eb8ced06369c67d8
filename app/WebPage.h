#pragma once

namespace app {

class Game;

namespace web {

// Hands the game's frames to the browser, one per animation frame, for as long as the
// page is open. After each frame that stored preferences, the page's persistent storage
// is brought up to date (the store lives in the browser's IndexedDB through Emscripten's
// IDBFS; see web/pre.js).
void run(Game& game);

}  // namespace web
}  // namespace app
