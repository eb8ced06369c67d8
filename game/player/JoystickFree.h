#pragma once

#include "game/player/JoystickStick.h"

namespace game {

// The walker's move stick. Its sensitivity comes from "movesensitivityfloat" (default 2).
class JoystickFree : public eng::ComponentOf<JoystickFree, JoystickStick> {
public:
    JoystickFree() : ComponentOf("sensitivity", kMoveSensitivity, 2) {}
};

}  // namespace game
