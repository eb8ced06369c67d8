/*
 * Moves one scene along the level sequence, wrapping at both ends, in the stored direction.
 */
#include "game/monetization/LevelStep.h"

#include "engine/core/Engine.h"
#include "engine/services/Preferences.h"
#include "game/SavedKeys.h"

namespace game {

int levelStep(eng::Engine& engine, int current, int defaultDirection, PlayerProgress& progress, int first, int last) {
    // Clears whatever the caller's object held, so afterwards it carries the direction just read
    // and defaults otherwise.
    progress = PlayerProgress{};
    progress.advancelevel = get(eng::prefs(engine), kAdvanceLevel, defaultDirection);
    if (progress.advancelevel == kForward) {
        engine.loadScene(current == last ? first : current + 1);
    } else if (progress.advancelevel == kBack) {
        engine.loadScene(current == first ? last : current - 1);
    }
    return progress.advancelevel;
}

}  // namespace game
