#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

class magnitudesoma;

// The score keeper: the scene's damage sum and, in timed scenes, the challenge clock.
// Exactly one, on the object tagged "Back"; every scored body adds to its `somamagnitude`.
//
// When the scene starts it reads the stored "highscore" (default 0), shows it after
// "HIGHSCORE ", sets `timeleft` to 60 s (`invokebool`) or 120 s and schedules the alarm
// 54.8 s later. Every frame it counts `timeleft` down in scaled time and shows it after
// "TIME LEFT "; at 0 it compares the sum with the high score (`sethighscore`): a new
// record is stored and celebrated, a lower sum is zeroed; either way "TIME IS OVER" shows
// and, 2 s later, an advert is shown if one is ready and the scene reloads. An equal sum
// ends the round as a lower one does (no record), so that every round ends on time.
class somadasmagnitudes : public eng::ComponentOf<somadasmagnitudes> {
public:
    static constexpr float kAlarmDelay = 54.8f;
    static constexpr float kEndWait = 2.f;

    float somamagnitude = 0;
    float highscore = 0;
    eng::Handle<eng::Text> hightext;
    float timeleft = 0;
    eng::Handle<somadasmagnitudes> somadasmagnitudesvar;
    eng::Handle<eng::GameObject> congratulationsparticles;
    eng::Handle<eng::Text> newrecord;
    eng::Handle<eng::Text> damagetext;
    eng::Handle<eng::Text> timelefttext;
    eng::AudioClipPtr applause;
    eng::AudioClipPtr alarmclip;
    eng::Handle<eng::AudioSource> winaudiosource;
    bool invokebool = true;  // true: a 60-s challenge, false: 120 s
    std::string placementId = "video";
    // The ad service's game identifier; empty means the secondary game identifier of the
    // game's settings, which is where the identifier lives.
    std::string gameId;

    // The scored body that refreshes the damage text each frame for all of them, and the
    // ones that left the update pass meanwhile (see magnitudesoma).
    eng::Handle<magnitudesoma> damageShower;
    std::vector<eng::Handle<magnitudesoma>> damageWaiting;

    void reflect(eng::Reflector& r) override;
    void start() override;
    void update() override;

    void sethighscore();
    void sethighscore300();
    void ShowAd();
    void playalarm();
    void winsound();
    eng::Routine Showadsdelayed();

private:
    void endBelowRecord();
    // The keeper on the "Back" object, or this one when that is missing.
    somadasmagnitudes& keeper();
};

}  // namespace game
