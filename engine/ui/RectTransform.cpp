/*
 * Turns anchors, pivot, offset and size delta into rectangles. screenRect() climbs through the
 * parent rectangles until it meets a canvas or the bare screen, then applies rectIn() once per
 * level on the way back. Nothing is cached, so a changed field shows in the next call. rect() and
 * screenToLocal() start from that pixel result and divide by the canvas scale to return to canvas
 * units.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace eng {

void RectTransform::reflect(Reflector& r) {
    r.field("anchorMin", anchorMin);
    r.field("anchorMax", anchorMax);
    r.field("pivot", pivot);
    r.field("anchoredPosition", anchoredPosition);
    r.field("sizeDelta", sizeDelta);
}

void RectTransform::place(Vec2 anchor, Vec2 position, Vec2 size) {
    anchorMin = anchorMax = pivot = anchor;
    anchoredPosition = position;
    sizeDelta = size;
}

void RectTransform::stretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    // The anchors span the whole parent, so the insets become a negative size delta, and the
    // centre moves by half their difference: left 10 and right 30 make it 40 narrower and shift it
    // 10 to the left.
    sizeDelta = {-(left + right), -(bottom + top)};
    anchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
}

Canvas* RectTransform::canvas() const { return gameObject().getComponentInParent<Canvas>(); }

RectTransform* RectTransform::parentRect() const {
    // The walk starts at the parent, so the own rectangle is not returned, and objects without a
    // RectTransform are passed over.
    for (GameObject* o = transform().parent(); o; o = o->transform().parent())
        if (auto* rt = o->getComponent<RectTransform>()) return rt;
    return nullptr;
}

float RectTransform::scaleFactor() const {
    Canvas* c = canvas();
    return c ? c->scaleFactor() : 1.f;
}

Rect RectTransform::screenRect() const {
    // The canvas's own rectangle is the screen.
    if (Canvas* own = getComponent<Canvas>()) return own->screenRect();
    Rect parent;
    if (RectTransform* p = parentRect()) {
        parent = p->screenRect();
    } else if (Canvas* c = canvas()) {
        // A top widget of a canvas lays out in the canvas's room, above the banner strip.
        parent = c->screenRect();
    } else {
        const Screen& s = engine().screen();
        parent = {0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
    }
    return rectIn(parent, scaleFactor());
}

Rect RectTransform::rectIn(Rect parent, float k) const {
    float ax0 = parent.x + anchorMin.x * parent.width, ax1 = parent.x + anchorMax.x * parent.width;
    float ay0 = parent.y + anchorMin.y * parent.height, ay1 = parent.y + anchorMax.y * parent.height;
    float w = (ax1 - ax0) + sizeDelta.x * k;
    float h = (ay1 - ay0) + sizeDelta.y * k;
    // Anchors scale with the parent, offsets with k. With a parent 800 wide at x 0, anchors and
    // pivot 0.5, offset 10, size 100 and k 2, the width is 200, the pivot lands at 420 and the
    // left edge at 320.
    float px = ax0 + (ax1 - ax0) * pivot.x + anchoredPosition.x * k;
    float py = ay0 + (ay1 - ay0) * pivot.y + anchoredPosition.y * k;
    return {px - w * pivot.x, py - h * pivot.y, w, h};
}

Rect RectTransform::rect() const {
    Rect s = screenRect();
    float k = scaleFactor();
    float w = s.width / k, h = s.height / k;
    return {-pivot.x * w, -pivot.y * h, w, h};
}

Vec2 RectTransform::screenToLocal(Vec2 screen) const {
    Rect s = screenRect();
    float k = scaleFactor();
    Vec2 pivotPoint{s.x + s.width * pivot.x, s.y + s.height * pivot.y};
    return (screen - pivotPoint) / k;
}

}  // namespace eng
