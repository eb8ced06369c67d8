#pragma once

// The OpenGL entry points: through libepoxy on the desktop (desktop GL 3.3 or GLES 3.0,
// whichever context the window got), and the browser's WebGL 2 as OpenGL ES 3.0 in the
// web build.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace eng {

// Whether the current context is OpenGL ES (phones, WebGL 2) rather than desktop GL.
inline bool glIsEs() {
#ifdef __EMSCRIPTEN__
    return true;
#else
    return !epoxy_is_desktop_gl();
#endif
}

}  // namespace eng
