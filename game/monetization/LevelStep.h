#pragma once

#include "game/PlayerProgress.h"
#include "game/levels/LevelSequence.h"

namespace eng {
class Engine;
}

namespace game {

// One step through the level sequence from build index `current`, in the direction of
// travel stored under "advancelevel" (read with `defaultDirection`): 1 loads the next
// index (`first` after `last`), 0 the previous one (`last` before `first`), any other
// value loads nothing. The direction read lands in `progress` and is returned.
int levelStep(eng::Engine& engine, int current, int defaultDirection, PlayerProgress& progress, int first = kFirstLevel,
              int last = kLastLevel);

}  // namespace game
