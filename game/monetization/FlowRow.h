#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game {

// Keeps a row of same-anchored widgets (the cards of a reward screen, the panels of the
// share screen) inside the width of their canvas: as many per line as fit, each line
// centred, the lines stacked about `centreY` (Centre) or downward from a first line
// centred on it (Down). On a
// landscape screen that is the authored single row; a phone held upright gets two or
// more lines instead of a row running off both edges.
class FlowRow : public eng::ComponentOf<FlowRow> {
public:
    enum class Grow { Centre, Down };

    eng::Handle<eng::Canvas> canvas;
    std::vector<eng::Handle<eng::RectTransform>> items;
    float centreY = 0;  // canvas units from the items' anchor
    float gap = 20;
    float margin = 16;  // kept clear at each side of the canvas
    Grow grow = Grow::Centre;

    void reflect(eng::Reflector& r) override;
    void start() override { layout(); }
    void lateUpdate() override { layout(); }

    // Places the items for the canvas's present width in canvas units.
    void layout();
};

}  // namespace game
