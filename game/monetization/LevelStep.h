#pragma once

#include "engine/services/PlayerProgress.h"

namespace eng {
class Engine;
}

namespace game {

// The level sequence's first and last build index: a step forward from the last wraps
// to the first, and back from the first to the last.
inline constexpr int kFirstSequenceLevel = 3;
inline constexpr int kLastSequenceLevel = 24;

// One step through the level sequence from build index `current`, in the direction of
// travel stored under "advancelevel" (read with `defaultDirection`): 1 loads the next
// index (`first` after `last`), 0 the previous one (`last` before `first`), any other
// value loads nothing. The direction read lands in `progress` and is returned.
int levelStep(eng::Engine& engine, int current, int defaultDirection, eng::PlayerProgress& progress,
              int first = kFirstSequenceLevel, int last = kLastSequenceLevel);

}  // namespace game
