#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

// The wave timer, on the object tagged "canvas" of a wave level: the player survives the
// wave for 30 s. It shows "WAVE n OF 40" (n = build index - 2) and the countdown; when
// the countdown runs out it freezes the game, shows "Well Done" and the picture between
// waves, sends "justwinthislevelv25", raises "levelcontinue" to the next build index (3
// again after the last wave), asks for an interstitial after some waves, restores the
// master volume from "volume" (default 1, the settings screen's) and loads the next wave,
// or "finalcredits" after the last.
class timer : public eng::ComponentOf<timer> {
public:
    static constexpr float kWaveLength = 30;
    static constexpr int kLastWave = 42;
    static constexpr int kWaves = 40;
    static constexpr float kVictoryWait = 2;
    static constexpr float kAdvertWait = 0.3f;
    static constexpr float kCreditsWait = 0.1f;
    static constexpr int kVictoryFontSize = 200;

    float timeLeft = 0;
    eng::Handle<eng::Text> timertext;
    eng::AudioClipPtr winsound;  // not read
    eng::Handle<eng::Text> Victory;
    eng::Handle<eng::GameObject> nextlevelimage_;
    std::string timedisposal;
    eng::Handle<eng::GameObject> gameoverimage;
    int timeleftINT = 0;
    eng::Handle<eng::Text> actualelveltext;
    int buildnumber = 0;
    eng::AudioClipPtr alarmficeseconds;  // not read
    eng::Handle<eng::AudioSource> alarmsource;
    eng::Handle<eng::AudioSource> winsource;
    eng::Handle<eng::Camera> maincamera;  // not read
    float volume = 1;
    float invoketime = 6;  // not read
    int gamelevel = 0;
    int range = 0;  // not read

    void reflect(eng::Reflector& r) override;
    void start() override;
    void update() override;

    void timeisup();
    eng::Routine waitfor();

    // Whether the waves at this build index are followed by an interstitial.
    static bool advertAfter(int buildIndex);

private:
    bool won_ = false;
};

}  // namespace game
