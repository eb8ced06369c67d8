#pragma once

#include <vector>

namespace eng {

class Graphic;
class Scene;

// Every graphic of the scene's active canvases in the order they are drawn: canvases by
// rising sort order (creation order among equals), inside a canvas depth first in sibling
// order, so later entries cover earlier ones. A canvas inside another canvas is drawn as
// part of it. Only enabled graphics with a RectTransform on active objects are listed.
std::vector<Graphic*> canvasDrawOrder(const Scene& scene);

}  // namespace eng
