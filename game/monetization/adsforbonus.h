#pragma once

#include "engine/core/Component.h"

namespace game {

// The minute interstitial: every 60 s of scaled time it asks the ad service for its
// default placement (no readiness test, no result), with the game stopped around the
// request. Afterwards the time scale is the one that was in force, so slow motion the
// player earned goes on.
class adsforbonus : public eng::ComponentOf<adsforbonus> {
public:
    static constexpr float kPeriod = 60.f;

    float timeleft = 0;  // scaled seconds since the last request

    void reflect(eng::Reflector& r) override;
    void update() override;
};

}  // namespace game
