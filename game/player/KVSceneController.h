#pragma once

#include "engine/core/Component.h"

namespace game {

// The scene controller of a walker scene: it holds the control type the walker reads every
// physics step. 0 drives the walker with keyboard and mouse, 1 with the two on-screen
// sticks. Scenes set it for the device they run on (see content/player/WalkerRig.h).
//
// With `touchShowsSticks`, the first finger on the screen of a game played with keyboard
// and mouse switches it to the sticks and shows them (a laptop with a touch screen, a
// tablet with a keyboard): the player who reaches for the screen gets the controls for it.
// The check runs every frame until it has switched once.
class KVSceneController : public eng::ComponentOf<KVSceneController> {
public:
    static constexpr int kKeyboardAndMouse = 0;
    static constexpr int kOnScreenControls = 1;

    int selectControls = kKeyboardAndMouse;
    bool touchShowsSticks = false;

    void reflect(eng::Reflector& r) override;
    void update() override;
};

}  // namespace game
