#pragma once

#include <memory>
#include <vector>

#include "engine/ui/DrawOrder.h"

namespace eng {

class Graphic;
struct GuiDrawItem;

// Draws the canvases and the immediate GUI with Dear ImGui's draw lists and its OpenGL3
// backend into the current GL context. Internal to the UI system.
class UiRenderer {
public:
    // Null, with the reason in `error`, when no usable GL context is current.
    static std::unique_ptr<UiRenderer> create(std::string& error);
    virtual ~UiRenderer() = default;
    // `graphics` in draw order (screen origin bottom-left), then `items` (origin top-left).
    virtual void draw(int screenWidth, int screenHeight, float deltaTime, const std::vector<CanvasGraphic>& graphics,
                      const std::vector<GuiDrawItem>& items) = 0;
};

}  // namespace eng
