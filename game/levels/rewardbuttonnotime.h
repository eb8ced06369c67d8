#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/levels/RewardOfferButton.h"

namespace game {

// The no-time reward of the offer (see RewardOfferButton): a finished video lifts the
// challenge's time limit for the rest of the scene (the score keeper on
// `gamecontrolleeee` gets 10^8 s, its win sound muted, its short-challenge flag off),
// hides the countdown, starts the scene's timed interstitial (`adsminutes`) from now,
// lets time run and sends "timelessreward". No thanks closes the offer's canvas and lets
// time run.
class rewardbuttonnotime : public eng::ComponentOf<rewardbuttonnotime, RewardOfferButton> {
public:
    static constexpr float kNoLimit = 1e8f;

    int timelessreward = 0;                         // the event's counter
    eng::Handle<eng::GameObject> gamecontrolleeee;  // holds the score keeper
    eng::Handle<eng::Text> damagetext;              // not read
    eng::Handle<eng::Text> timertext;
    eng::Handle<eng::GameObject> adsminutes;  // the timed interstitial, inactive until this reward

    void reflect(eng::Reflector& r) override;

    void nothankyou();

protected:
    void grant() override;
};

}  // namespace game
