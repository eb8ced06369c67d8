#pragma once

#include "engine/core/Component.h"

namespace game {

// The way back from a scene that has no pause menu: a press of the "Pause" button (Escape
// or P, a phone's back button) leaves for the main menu, at full speed.
class BackKey : public eng::ComponentOf<BackKey> {
public:
    void update() override;
};

}  // namespace game
