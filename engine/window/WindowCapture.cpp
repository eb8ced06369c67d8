/*
 * Accepts screenshot requests during a frame and writes the images afterwards: saveScreenshot
 * tests and queues a path, and flush has the renderer fill each queued file.
 */
#include "engine/window/WindowCapture.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/Engine.h"
#include "engine/render/gl/GlRenderer.h"

namespace eng {

bool WindowCapture::saveScreenshot(const std::string& path, std::string& error) {
    if (path.empty()) {
        error = "no file name";
        return false;
    }
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        error = "cannot write '" + path + "': " + std::strerror(errno);
        return false;
    }
    // Opening with "wb" has already created or emptied the file; it stays empty until flush.
    std::fclose(f);
    pending_.push_back(path);
    return true;
}

void WindowCapture::flush() {
    for (const std::string& path : pending_) {
        std::string error;
        if (renderer_.writeScreenshot(path, error))
            engine_.log().info("Screenshot saved to " + path);
        else
            engine_.log().error("Screenshot failed: " + error);
    }
    // Failed requests are dropped too, not retried next frame.
    pending_.clear();
}

}  // namespace eng
