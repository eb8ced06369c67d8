#pragma once

#include <string>

namespace eng {

// Saves what the window shows. The windowed front end provides one with
// engine.provide<FrameCapture>(impl); headless, engine.system<FrameCapture>() is null.
class FrameCapture {
public:
    virtual ~FrameCapture() = default;
    // Writes the last drawn frame as a PNG. On failure returns false with a reason.
    virtual bool saveScreenshot(const std::string& path, std::string& error) = 0;
};

}  // namespace eng
