#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace game {

// The opening interstitial of a scene that leads into the game: 2 s of scaled time
// after the scene starts it waits for its placement to be ready, shows it (no result
// asked for), sends "once_ad" with its counter (then counted up) and 0.3 s later loads
// build index 4.
//
// It never holds the player: when no advert is ready within `giveupseconds` of real time
// (an offline phone, no fill), or the ready content is not a video, it loads build index
// 4 without an advert and without the event. It shows at most once per visit of its scene.
class oncelifetimead : public eng::ComponentOf<oncelifetimead> {
public:
    static constexpr int kNextScene = 4;
    static constexpr float kStartDelay = 2.f;
    static constexpr float kPollPeriod = 0.25f;
    static constexpr float kLoadDelay = 0.3f;

    std::string placementId = "video";
    // Empty: the primary game identifier of the game's settings.
    std::string gameId;
    bool testMode = false;  // not read
    int once_ad = 0;
    eng::Handle<eng::Button> nothanksbutton;  // not read
    // Real seconds of waiting for a ready advert before going on without one.
    float giveupseconds = 5;

    void reflect(eng::Reflector& r) override;
    void start() override;

    // Begins the waiting routine again, unless it is running or the advert was shown.
    void ShowAd();
    eng::Routine ShowAdWhenReady();

private:
    bool shown_ = false;
};

}  // namespace game
