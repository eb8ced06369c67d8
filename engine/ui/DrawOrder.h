#pragma once

#include <vector>

#include "engine/math/Rect.h"

namespace eng {

class Graphic;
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

}  // namespace eng
