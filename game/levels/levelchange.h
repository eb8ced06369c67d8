#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// The level changer of a level scene: its two operations are bound to the scene's next
// and previous buttons. Each moves to the neighbouring build index, wrapping within the
// level sequence (24 -> 3, 3 -> 24, at once and without an advert), else shows the
// interstitial 0.25 s after the press and loads 0.5 s after that. "advancelevel" gets the
// direction just before the load, never at the press. A scene outside the sequence steps
// to its index +- 1 like an inner level.
//
// When the scene starts it initialises the ad service, takes the build index, raises
// "levelcontinue" (the furthest level reached) to it within the sequence, and sends
// "actual_level" with the configured level number.
class levelchange : public eng::ComponentOf<levelchange> {
public:
    static constexpr float kAdDelay = 0.25f;
    static constexpr float kLoadDelay = 0.5f;

    int level = 0;
    int actual_level = 0;  // the level's number as reported to analytics
    std::string gameId;    // empty: the primary game identifier
    std::string placementId = "imagead";

    void reflect(eng::Reflector& r) override;
    void start() override;

    void next_sceneload();
    void previous_sceneload();
    eng::Routine ShowAdWhenReady();
    eng::Routine ShowAdWhenReady2();

private:
    void step(int direction, int buildIndex);
};

}  // namespace game
