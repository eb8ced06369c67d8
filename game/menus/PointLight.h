#pragma once

#include "engine/core/Component.h"

namespace game {

// Turns its object about its own vertical axis with the arrow keys: left at 100 degrees
// per second of game time, right the other way; both held cancel out.
class PointLight : public eng::ComponentOf<PointLight> {
public:
    static constexpr float kDegreesPerSecond = 100;

    void update() override;
};

}  // namespace game
