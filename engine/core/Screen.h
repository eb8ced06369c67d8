#pragma once

namespace eng {

enum class CursorLock { None, Locked, Confined };

// The drawable area in pixels and the cursor state the game asks for. Screen
// coordinates have their origin at the bottom-left corner, y up; the immediate GUI
// and the console speak in pixels from the top-left corner instead.
struct Screen {
    int width = 1280;
    int height = 720;
    bool cursorVisible = true;
    CursorLock cursorLock = CursorLock::None;
    bool fullScreen = false;
    // Pixels along the bottom edge that canvases keep clear: the advert banner's strip,
    // so the game's buttons sit above it instead of under it.
    int bottomInset = 0;
};

}  // namespace eng
