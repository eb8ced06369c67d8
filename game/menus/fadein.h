#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

// The decline button of a reward screen, shown only 1.5 s of game time after the screen
// opens. The time scale is set to 1 first, so the delay runs even when the previous scene
// left the game frozen.
class fadein : public eng::ComponentOf<fadein> {
public:
    static constexpr float kDelay = 1.5f;

    eng::Handle<eng::GameObject> nothanksbutton;

    void reflect(eng::Reflector& r) override { r.field("nothanksbutton", nothanksbutton); }
    void start() override;
    void fadeinbutton();
};

// The same for the advance screen, after 4 s; its decline button goes to build index 4.
class fadeinadvancebutton : public eng::ComponentOf<fadeinadvancebutton> {
public:
    static constexpr float kDelay = 4.0f;
    static constexpr int kDeclineIndex = 4;

    eng::Handle<eng::GameObject> nothanksbutton;

    void reflect(eng::Reflector& r) override;
    void start() override;
    void fadeinbutton();
    void nothanks();
};

}  // namespace game
