#pragma once

#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "game/levels/GameOverScreen.h"

namespace game {

// The wave levels' game over by touch, on the player: a collider tagged "Enemy" that
// enters the player's trigger volume empties the wave captions, shows the rate-us
// button, the game-over picture and the death scream, stops the view controls, raises
// "levelcontinue" to the build index, asks for an interstitial past build index 6, shows
// the cursor and freezes the game; 2.5 s of real time later it hides the buttons, gives
// the crosshair back, sets the time scale to 1 and reloads the scene. Each entering
// "Enemy" collider runs it again.
//
// When the scene starts the references that are not set per scene are taken from it
// (GameOverScreen, and the text on the object tagged "nothanks").
class collisiongameover : public eng::ComponentOf<collisiongameover>, public GameOverScreen {
public:
    static constexpr float kWait = 2.5f;
    static constexpr int kLastLevelWithoutAdvert = 6;

    eng::Handle<eng::Image> rateus;
    eng::Handle<eng::Camera> maincamera;
    eng::Handle<eng::Image> nothanks;
    eng::Handle<eng::Text> nothankstext;

    void reflect(eng::Reflector& r) override;
    void start() override;
    void onTriggerEnter(eng::Collider& other) override;
    eng::Routine waitfor();
};

}  // namespace game
