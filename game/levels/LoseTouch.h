#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace game {

// What the lose objects share: the touch that loses reloads the scene `kDelay` s of scaled
// time later, each such touch starting its own wait. Until then `losttext` (when set)
// says why the try was lost, as the damage target's "time is up" does, so that the
// restart never comes unexplained.
class LoseTouch : public eng::Component {
public:
    static constexpr float kDelay = 1.2f;

    int actualscene = 0;  // not written
    eng::Handle<eng::Text> losttext;

    void reflect(eng::Reflector& r) override;

protected:
    LoseTouch() = default;
    LoseTouch(const LoseTouch&) = default;

    // Waits `kDelay` s of scaled time, then reloads the scene.
    eng::Routine reloadLater();
};

}  // namespace game
