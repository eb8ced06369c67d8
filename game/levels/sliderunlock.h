#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ragdolls/somadasmagnitudes.h"

namespace game {

// The damage target of a level: the slider follows the scene's damage sum, and reaching
// `target` (10000 unless the level asks for less) within 60 s of scaled time shows the win effect, plays the win sound
// and loads the next build index 2 s later. When the time runs out first the slider drops to 0, "game over" shows and
// the scene reloads 2 s later. A win that comes first still loads the next level, although the time runs out during its
// wait. A slider whose range ends below the target can never report a win.
class sliderunlock : public eng::ComponentOf<sliderunlock> {
public:
    static constexpr float kTarget = 10000;
    static constexpr float kTime = 60;
    static constexpr float kEndWait = 2;

    eng::Handle<eng::Slider> unlockslider;
    eng::Handle<somadasmagnitudes> somadasmagnitudesvar;
    eng::Handle<eng::GameObject> newlevelparticles;
    eng::Handle<eng::AudioSource> winaudio;
    float timeleft = 0;
    float target = kTarget;  // the damage sum that wins; the slider's range must reach it
    eng::Handle<eng::Text> gameovertext;
    eng::Handle<eng::Text> winleveltext;
    eng::Handle<eng::AudioSource> gameoversource;

    void reflect(eng::Reflector& r) override;
    void start() override;
    void update() override;

    eng::Routine newlevelparticlesw();
    eng::Routine gameover();

private:
    bool won_ = false;
    bool timedOut_ = false;
};

}  // namespace game
