#include "game/monetization/LevelStep.h"

#include "engine/core/Engine.h"
#include "engine/services/Preferences.h"

namespace game {

int levelStep(eng::Engine& engine, int current, int defaultDirection, eng::PlayerProgress& progress, int first,
              int last) {
    progress = eng::PlayerProgress{};
    progress.advancelevel = eng::prefs(engine).getInt("advancelevel", defaultDirection);
    if (progress.advancelevel == 1) {
        engine.loadScene(current == last ? first : current + 1);
    } else if (progress.advancelevel == 0) {
        engine.loadScene(current == first ? last : current - 1);
    }
    return progress.advancelevel;
}

}  // namespace game
