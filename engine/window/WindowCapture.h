#pragma once

#include <string>
#include <vector>

#include "engine/app/FrameCapture.h"
#include "engine/core/EngineSystem.h"

namespace eng {

class Engine;
class GlRenderer;

// Screenshots for the console in the window. A request made during a frame is written
// once that frame is complete (3D view and UI, just before it is shown): the file is
// created at once, so a path that cannot be written is reported to the caller
// straight away; a later failure to fill it is logged.
class WindowCapture : public EngineSystem, public FrameCapture {
public:
    WindowCapture(Engine& engine, GlRenderer& renderer) : engine_(engine), renderer_(renderer) {}

    bool saveScreenshot(const std::string& path, std::string& error) override;
    // Writes the requests of this frame; the runner calls it after the frame, before the swap.
    void flush();
    bool pending() const { return !pending_.empty(); }

private:
    Engine& engine_;
    GlRenderer& renderer_;
    std::vector<std::string> pending_;
};

}  // namespace eng
