/*
 * Turns a stored level and slider step into a weapon's strength row. storedStep settles the step
 * first, then pick or pickIndex takes it together with the level.
 */
#include "game/weapons/WeaponStrength.h"

#include "engine/services/Preferences.h"

namespace game {

// The inner get only supplies the default of the outer one, so a stored step wins. With no step
// stored, level 5 gives 5 and level 3 gives 0.
int storedStep(const eng::Preferences& store, SavedKey<int> levelKey, SavedKey<int> stepKey) {
    return get(store, stepKey, get(store, levelKey, 0) == kTopLevel ? kTopStep : 0);
}

std::optional<int> pickIndex(int level, int step) {
    // Below level 5 the step is ignored: level 3 with step 5 gives 3, level 5 with step 2 gives 2.
    if (level >= 0 && level <= 4) return level;
    if (level == 5 && step >= 0 && step <= 5) return step;
    return std::nullopt;
}

std::optional<StrengthPair> StrengthTable::pick(int level, int step) const {
    // The range checks come before the casts, so no negative number becomes a huge index.
    if (level >= 0 && level <= 4) return byLevel[static_cast<size_t>(level)];
    if (level == 5 && step >= 0 && step <= 5) return byStep[static_cast<size_t>(step)];
    return std::nullopt;
}

const StrengthTable kStoneStrength{
    {{{55, 65}, {65, 75}, {75, 85}, {85, 95}, {98, 100}}},
    {{{55, 65}, {65, 75}, {75, 85}, {85, 95}, {98, 100}, {110, 110}}},
};

const StrengthTable kGrenadeStrength{
    {{{35, 3}, {40, 4}, {45, 5}, {55, 5}, {60, 6}}},
    {{{35, 3}, {45, 4}, {50, 5}, {55, 5}, {60, 6}, {65, 7}}},
};

const StrengthTable kMissileStrength{
    {{{35, 1.5f}, {40, 2}, {55, 2.5f}, {60, 3}, {65, 3.5f}}},
    {{{35, 1.5f}, {45, 2}, {50, 2.5f}, {55, 3}, {60, 3.5f}, {65, 4}}},
};

const std::array<StrengthPair, 6> kStoneSliderStrength{{{55, 65}, {65, 75}, {75, 85}, {85, 95}, {95, 98}, {98, 103}}};
const std::array<StrengthPair, 6> kGrenadeSliderStrength{{{50, 3}, {60, 4}, {70, 5}, {80, 5}, {90, 5.5f}, {100, 6}}};
const std::array<StrengthPair, 6> kMissileSliderStrength{
    {{15, 1.5f}, {20, 2}, {35, 2.5f}, {45, 3}, {55, 3.5f}, {58, 4}}};

}  // namespace game
