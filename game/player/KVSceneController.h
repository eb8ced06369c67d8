#pragma once

#include "engine/core/Component.h"

namespace game {

// The scene controller of a walker scene: it holds the control type the walker reads every
// physics step. 0 drives the walker with keyboard and mouse, 1 with the two on-screen
// sticks. Scenes set it for the device they run on (see content/player/WalkerRig.h).
class KVSceneController : public eng::ComponentOf<KVSceneController> {
public:
    static constexpr int kKeyboardAndMouse = 0;
    static constexpr int kOnScreenControls = 1;

    int selectControls = kKeyboardAndMouse;

    void reflect(eng::Reflector& r) override { r.field("selectControls", selectControls); }
};

}  // namespace game
