#include "engine/ui/DrawOrder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {

constexpr uint32_t kNoParent = UINT32_MAX;

}  // namespace

std::vector<CanvasGraphic> canvasDrawOrder(const Scene& scene) {
    CanvasDrawOrder order;
    return order.update(scene);
}

uint32_t CanvasDrawOrder::gatherNode(const GameObject& o, uint32_t parent) {
    const auto index = static_cast<uint32_t>(nodes_.size());
    Node n{&o, nullptr, nullptr, parent, 0, static_cast<uint32_t>(graphics_.size()), 0};
    for (const auto& c : o.components()) {
        if (c->destroyed()) continue;
        if (!n.rect) n.rect = dynamic_cast<const RectTransform*>(c.get());
        if (!n.canvas) n.canvas = dynamic_cast<const Canvas*>(c.get());
    }
    // Graphics are listed only where there is a rectangle to draw them in.
    if (n.rect)
        for (const auto& c : o.components())
            if (auto* g = dynamic_cast<Graphic*>(c.get()); g && !g->destroyed()) graphics_.push_back(g);
    n.graphicCount = static_cast<uint32_t>(graphics_.size()) - n.firstGraphic;
    nodes_.push_back(n);
    for (const GameObject* child : o.transform().children()) gatherNode(*child, index);
    nodes_[index].end = static_cast<uint32_t>(nodes_.size());
    return index;
}

void CanvasDrawOrder::gather(const Scene& scene) {
    nodes_.clear();
    graphics_.clear();
    roots_.clear();
    // Inactive objects too: whether a canvas is drawn is read at each update. Canvases
    // are picked out by their type's name first (Canvas is final, so every canvas bears
    // it), and only those are type-tested: in a scene whose structure changes every frame
    // (shots, shells, hit marks) a type test of every component of the scene was the
    // largest part of the UI's frame.
    static constexpr std::string_view kCanvas = typeNameOf<Canvas>();
    for (const auto& o : scene.objects())
        for (const auto& comp : o->components()) {
            if (comp->destroyed() || comp->typeName() != kCanvas) continue;
            auto* c = dynamic_cast<const Canvas*>(comp.get());
            if (!c) continue;  // a type of the same name in another namespace
            GameObject* parent = c->transform().parent();
            if (parent && parent->getComponentInParent<Canvas>()) continue;  // nested: drawn with its root
            roots_.push_back({c, gatherNode(c->gameObject(), kNoParent)});
        }
    scene_ = &scene;
    version_ = scene.structureVersion();
}

const std::vector<CanvasGraphic>& CanvasDrawOrder::update(const Scene& scene) {
    if (scene_ != &scene || version_ != scene.structureVersion()) gather(scene);
    drawn_.clear();
    for (const Root& r : roots_)
        if (r.canvas->enabled() && r.canvas->gameObject().activeInHierarchy()) drawn_.push_back(r);
    std::stable_sort(drawn_.begin(), drawn_.end(),
                     [](const Root& a, const Root& b) { return a.canvas->sortOrder < b.canvas->sortOrder; });

    out_.clear();
    rects_.resize(nodes_.size());
    scales_.resize(nodes_.size());
    for (const Root& root : drawn_) {
        const uint32_t end = nodes_[root.node].end;
        for (uint32_t i = root.node; i < end;) {
            const Node& n = nodes_[i];
            if (!n.object->activeInHierarchy() || n.object->destroying()) {
                i = n.end;
                continue;
            }
            // A node's parent comes before it, so its rectangle is already computed.
            const bool top = n.parent == kNoParent;
            Rect r = top ? Rect{} : rects_[n.parent];
            float scale = top ? 1.f : scales_[n.parent];
            if (n.canvas) {
                r = n.canvas->screenRect();
                scale = n.canvas->scaleFactor();
            } else if (n.rect) {
                r = n.rect->rectIn(r, scale);
            }
            rects_[i] = r;
            scales_[i] = scale;
            for (uint32_t g = n.firstGraphic; g < n.firstGraphic + n.graphicCount; ++g)
                if (Graphic* graphic = graphics_[g]; !graphic->destroyed() && graphic->enabled())
                    out_.push_back({graphic, r, scale});
            ++i;
        }
    }
    return out_;
}

}  // namespace eng
