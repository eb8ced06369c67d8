#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vec2.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game {

// Moves a level's HUD out of the way of the weapon buttons on a phone held upright: each
// widget added keeps the place it was authored in while its canvas is wider than tall
// and takes its upright place (anchor, position and size, the pivot on the anchor)
// while the canvas is taller than wide. Checked every frame, so turning the phone (or
// resizing the window) lays the HUD out again.
class PortraitLayout : public eng::ComponentOf<PortraitLayout> {
public:
    struct Place {
        eng::Vec2 anchor;
        eng::Vec2 position;
        eng::Vec2 size;
    };

    eng::Handle<eng::Canvas> canvas;

    void add(eng::RectTransform& rect, const Place& upright);
    // A widget shown only while the canvas is upright, at `upright` (a plate behind
    // captions that, held upright, lie over the busy middle of the view).
    void addUprightOnly(eng::RectTransform& rect, const Place& upright);
    // Whether the canvas is laid out upright now.
    bool upright() const { return upright_; }

    void start() override { layout(); }
    void lateUpdate() override { layout(); }
    void layout();

private:
    struct Entry {
        eng::Handle<eng::RectTransform> rect;
        eng::Vec2 anchorMin, anchorMax, pivot, position, size;  // as authored
        Place upright;
        bool onlyUpright = false;
    };
    std::vector<Entry> entries_;
    bool upright_ = false;
};

}  // namespace game
