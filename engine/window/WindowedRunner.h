#pragma once

#include "engine/core/Engine.h"
#include "engine/window/WindowOptions.h"

namespace eng {

// Opens the window with its OpenGL 3.3 context, adds the Window system (SDL events ->
// engine input, cursor, the console key), the GlRenderer system, and provides the
// renderer as FrameCapture. Then runs engine.frame(realDelta) once per (vsynced)
// displayed frame until the window closes or the frame limit is reached. Each loop:
// events -> engine.frame -> options.afterFrame -> screenshots asked for -> swap.
// The engine's scene should be loaded before the call (or is loaded by the caller from
// within the first frame). With `screenshotPath` set, writes a PNG after `frames` frames
// and returns 0 when it was written, 1 when not. Returns 1 when no window or GL 3.3
// context can be created (the reason is logged).
int runWindowed(Engine& engine, const WindowOptions& options);

}  // namespace eng
