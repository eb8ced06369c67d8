#pragma once

#include "game/player/JoystickStick.h"

namespace game {

// The walker's move stick. Its sensitivity comes from "movesensitivityfloat" (default 2).
class JoystickFree : public eng::ComponentOf<JoystickFree, JoystickStick> {
public:
    float sensitivity = 2;

    void reflect(eng::Reflector& r) override;
    void start() override;

protected:
    float stickSensitivity() const override { return sensitivity; }
};

}  // namespace game
