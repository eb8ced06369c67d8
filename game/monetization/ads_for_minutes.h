#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// The timed interstitial: once `timeout` (scaled seconds) has run down, the first frame
// whose check finds its placement ready with a video shows it (no result asked for) and
// switches the component's object off for the rest of the scene. Checks begin 2 s of
// scaled time after the scene starts and run once per frame while time passes, so a
// paused game neither counts down nor piles up checks.
class ads_for_minutes : public eng::ComponentOf<ads_for_minutes> {
public:
    static constexpr float kCheckDelay = 2.f;

    std::string placementId = "video";
    // Empty: the secondary game identifier of the game's settings.
    std::string gameId;
    bool testMode = false;  // not read
    std::string imagead;    // not read
    float timeout = 120;    // scaled seconds still to wait

    void reflect(eng::Reflector& r) override;
    void start() override;
    void update() override;

    // Begins the check routine again (it runs once at a time).
    void ShowAd();
    eng::Routine Showadsdelayed();

private:
};

}  // namespace game
