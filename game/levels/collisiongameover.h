#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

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
// (GameOverRefs).
class collisiongameover : public eng::ComponentOf<collisiongameover> {
public:
    static constexpr float kWait = 2.5f;
    static constexpr int kLastLevelWithoutAdvert = 6;

    eng::Handle<eng::Canvas> maincanvas;
    eng::Handle<eng::GameObject> gameoverimage;
    int range = 0;  // not read
    eng::Handle<eng::Text> actualelveltext;
    eng::Handle<eng::Text> timertext;
    eng::AudioClipPtr deathscream;  // not read
    eng::Handle<eng::AudioSource> sourcemonster3;
    eng::Handle<eng::Image> rewardbuton;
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
