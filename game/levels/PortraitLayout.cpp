/*
 * Keeps two placements for each widget, the one it had when added and the upright one, and on each
 * layout pass writes one of them back according to the canvas's shape.
 */
#include "game/levels/PortraitLayout.h"

#include "engine/core/GameObject.h"

namespace game {

void PortraitLayout::add(eng::RectTransform& rect, const Place& upright) {
    // The current placement is copied as the authored one, so a widget must be added before
    // anything else moves it.
    entries_.push_back(
        {&rect, rect.anchorMin, rect.anchorMax, rect.pivot, rect.anchoredPosition, rect.sizeDelta, upright});
    if (upright_) layout();
}

void PortraitLayout::addUprightOnly(eng::RectTransform& rect, const Place& upright) {
    add(rect, upright);
    entries_.back().onlyUpright = true;
    layout();
}

void PortraitLayout::layout() {
    const eng::Canvas* c = canvas.get();
    if (!c) return;
    const eng::Rect room = c->screenRect();
    // A square canvas counts as wide: 800 by 800 gives false.
    upright_ = room.height > room.width;
    for (const Entry& e : entries_) {
        eng::RectTransform* rt = e.rect.get();
        if (!rt) continue;
        if (e.onlyUpright) rt->gameObject().setActive(upright_);
        if (upright_) {
            rt->place(e.upright.anchor, e.upright.position, e.upright.size);
            rt->pivot = e.upright.anchor;
        } else {
            rt->anchorMin = e.anchorMin;
            rt->anchorMax = e.anchorMax;
            rt->pivot = e.pivot;
            rt->anchoredPosition = e.position;
            rt->sizeDelta = e.size;
        }
    }
}

}  // namespace game
