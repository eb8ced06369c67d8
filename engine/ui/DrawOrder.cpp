#include "engine/ui/DrawOrder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {

void collect(const GameObject& o, std::vector<Graphic*>& out) {
    if (!o.activeInHierarchy() || o.destroying()) return;
    if (o.getComponent<RectTransform>()) {
        for (const auto& c : o.components())
            if (auto* g = dynamic_cast<Graphic*>(c.get()); g && !g->destroyed() && g->enabled()) out.push_back(g);
    }
    for (GameObject* child : o.transform().children()) collect(*child, out);
}

}  // namespace

std::vector<Graphic*> canvasDrawOrder(const Scene& scene) {
    std::vector<Canvas*> roots;
    for (Canvas* c : scene.findComponents<Canvas>()) {
        if (!c->enabled()) continue;
        GameObject* parent = c->transform().parent();
        if (parent && parent->getComponentInParent<Canvas>()) continue;  // nested: drawn with its root
        roots.push_back(c);
    }
    std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
    std::vector<Graphic*> out;
    for (Canvas* c : roots) collect(c->gameObject(), out);
    return out;
}

}  // namespace eng
