#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/services/AdTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace game {

// The no-time reward of the offer: a finished video closes the offer, lifts the
// challenge's time limit for the rest of the scene (the score keeper on
// `gamecontrolleeee` gets 10^8 s, its win sound muted, its short-challenge flag off),
// hides the countdown, starts the scene's timed interstitial (`adsminutes`) from now,
// lets time run and sends "timelessreward". A skipped or failed video leaves the offer up
// and the game paused. No thanks closes the offer's canvas and lets time run.
class rewardbuttonnotime : public eng::ComponentOf<rewardbuttonnotime> {
public:
    static constexpr float kNoLimit = 1e8f;

    int timelessreward = 0;  // the event's counter
    eng::Handle<eng::Button> nothanks;
    eng::Handle<eng::Button> rewardbuton;
    eng::Handle<eng::Button> rewardbuton2;
    eng::Handle<eng::Canvas> rewardcanvas;
    eng::Handle<eng::GameObject> gamecontrolleeee;  // holds the score keeper
    eng::Handle<eng::Text> damagetext;              // not read
    std::string placementId = "rewardedVideo";
    eng::Handle<eng::Button> adButton;  // not read
    std::string gameId;                 // empty: the secondary game identifier
    bool testMode = false;              // not read: test mode is always off
    eng::Handle<eng::Text> timertext;
    eng::Handle<eng::GameObject> adsminutes;  // the timed interstitial, inactive until this reward

    void reflect(eng::Reflector& r) override;
    void start() override;

    void ShowAd();
    void HandleShowResult(eng::ShowResult result);
    void nothankyou();

private:
    bool videoPending_ = false;  // a second tap while a video runs asks for nothing
};

}  // namespace game
