#pragma once

#include <optional>

#include "engine/core/EngineSystem.h"

namespace eng {
class Engine;
}

namespace game {

// Spaces the adverts that the level changers show between levels: one may be shown when
// none was in the last minute of real time, so that a player browsing back and forth
// through the levels meets one advert a minute, as the sandboxes' minute interstitial
// does, instead of one per button. The first step of a session may show one. It lives
// as long as the engine, outliving the scenes whose changers ask it.
class InterstitialPacing : public eng::EngineSystem {
public:
    static constexpr double kMinimumGap = 60;  // real seconds

    // The engine's pacing, added the first time it is asked for.
    static InterstitialPacing& of(eng::Engine& engine);

    // Whether an advert may be shown at `now` (real seconds); a yes counts as shown.
    bool take(double now);

private:
    std::optional<double> last_;
};

}  // namespace game
