#pragma once

#include "game/player/JoystickStick.h"

namespace game {

// The walker's aim stick. Its sensitivity comes from "aimsensitivityfloat" (default 10), so
// with the default a pointer half a stick width right of the centre reads 0.05.
class JoystickFreeAim : public eng::ComponentOf<JoystickFreeAim, JoystickStick> {
public:
    JoystickFreeAim() : ComponentOf("sensitivityaim", kAimSensitivity, 10) {}
};

}  // namespace game
