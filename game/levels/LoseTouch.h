#pragma once

#include "engine/core/Component.h"

namespace game {

// What the lose objects share: the touch that loses reloads the scene `kDelay` s of scaled
// time later, each such touch starting its own wait.
class LoseTouch : public eng::Component {
public:
    static constexpr float kDelay = 1.2f;

    int actualscene = 0;  // not written

    void reflect(eng::Reflector& r) override;

protected:
    LoseTouch() = default;
    LoseTouch(const LoseTouch&) = default;

    // Waits `kDelay` s of scaled time, then reloads the scene.
    eng::Routine reloadLater();
};

}  // namespace game
