#include "engine/ui/DrawOrder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {

// Walks down with the parent's rectangle, so each rectangle costs one step instead of a
// walk up to the canvas.
void collect(const GameObject& o, Rect parent, float scale, std::vector<CanvasGraphic>& out) {
    if (!o.activeInHierarchy() || o.destroying()) return;
    Rect r = parent;
    const RectTransform* rt = nullptr;
    const Canvas* canvas = nullptr;
    for (const auto& c : o.components()) {
        if (c->destroyed()) continue;
        if (!rt) rt = dynamic_cast<const RectTransform*>(c.get());
        if (!canvas) canvas = dynamic_cast<const Canvas*>(c.get());
    }
    if (canvas) {
        r = canvas->screenRect();
        scale = canvas->scaleFactor();
    } else if (rt) {
        r = rt->rectIn(parent, scale);
    }
    if (rt) {
        for (const auto& c : o.components())
            if (auto* g = dynamic_cast<Graphic*>(c.get()); g && !g->destroyed() && g->enabled())
                out.push_back({g, r, scale});
    }
    for (GameObject* child : o.transform().children()) collect(*child, r, scale, out);
}

}  // namespace

std::vector<CanvasGraphic> canvasDrawOrder(const Scene& scene) {
    std::vector<Canvas*> roots;
    for (Canvas* c : scene.findComponents<Canvas>()) {
        if (!c->enabled()) continue;
        GameObject* parent = c->transform().parent();
        if (parent && parent->getComponentInParent<Canvas>()) continue;  // nested: drawn with its root
        roots.push_back(c);
    }
    std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
    std::vector<CanvasGraphic> out;
    for (Canvas* c : roots) collect(c->gameObject(), c->screenRect(), c->scaleFactor(), out);
    return out;
}

}  // namespace eng
