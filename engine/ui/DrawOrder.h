#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Rect.h"

namespace eng {

class Canvas;
class GameObject;
class Graphic;
class RectTransform;
class Scene;

// One graphic to draw with its screen rectangle (pixels, origin bottom-left) and the
// screen pixels per canvas unit of its canvas, computed in one walk down the tree.
struct CanvasGraphic {
    Graphic* graphic;
    Rect rect;
    float scale;
};

// Every graphic of the scene's active canvases in the order they are drawn: canvases by
// rising sort order (creation order among equals), inside a canvas depth first in sibling
// order, so later entries cover earlier ones. A canvas inside another canvas is drawn as
// part of it. Only enabled graphics with a RectTransform on active objects are listed.
std::vector<CanvasGraphic> canvasDrawOrder(const Scene& scene);

// The same order, kept from frame to frame. The canvas trees (which objects hold which
// canvas, rectangle and graphics) are gathered again only when the scene's structure
// version moves; each update then only re-reads the rectangles, sort orders and the
// active and enabled flags, so a frame costs no type test over the scene's components.
class CanvasDrawOrder {
public:
    const std::vector<CanvasGraphic>& update(const Scene& scene);

private:
    // One object under a root canvas, in depth-first order; `end` is one past the last
    // node of its subtree.
    struct Node {
        const GameObject* object;
        const RectTransform* rect;
        const Canvas* canvas;
        uint32_t parent;
        uint32_t end;
        uint32_t firstGraphic, graphicCount;
    };
    struct Root {
        const Canvas* canvas;
        uint32_t node;
    };
    void gather(const Scene& scene);
    uint32_t gatherNode(const GameObject& o, uint32_t parent);

    const Scene* scene_ = nullptr;
    uint64_t version_ = 0;
    std::vector<Node> nodes_;
    std::vector<Graphic*> graphics_;
    std::vector<Root> roots_;  // every candidate root canvas, in the scene's creation order
    std::vector<Root> drawn_;
    std::vector<Rect> rects_;
    std::vector<float> scales_;
    std::vector<CanvasGraphic> out_;
};

}  // namespace eng
