#pragma once

#include "engine/core/Component.h"

namespace game {

// Takes its object out of its parent when the scene starts, keeping its world pose.
class detach_parent : public eng::ComponentOf<detach_parent> {
public:
    void start() override;
};

}  // namespace game
