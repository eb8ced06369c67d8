#pragma once

#include <array>
#include <optional>

#include "game/SavedKeys.h"

namespace eng {
class Preferences;
}  // namespace eng

namespace game {

// Two numbers that together make a weapon's strength: the throw-speed bounds of the
// stone (min, max), or the blast of a grenade or missile (force, radius).
struct StrengthPair {
    float first = 0;
    float second = 0;
};

// What a weapon component sets itself to when it starts: one row per stored level 0..4,
// and at the top level 5 one row per power-slider step 0..5.
struct StrengthTable {
    std::array<StrengthPair, 5> byLevel;
    std::array<StrengthPair, 6> byStep;

    // The row for a stored level and step. Nothing for a level outside 0..5, or a step
    // outside 0..5 at level 5: the component then keeps the values it was configured with.
    std::optional<StrengthPair> pick(int level, int step) const;
};

// Index 0..5 into a six-entry list for a stored level and step, by the same rule
// (the point explosion picks one of six explosion templates).
std::optional<int> pickIndex(int level, int step);

// The power-slider step stored under `stepKey`. Where the player has never moved the
// slider, a weapon at the top level 5 takes the strongest step, 5, and one below it step
// 0: the upgrade to level 5 makes a weapon stronger than at level 4 (step 0 is the
// level-0 strength), and the slider then lets the player turn it down.
int storedStep(const eng::Preferences& store, SavedKey<int> levelKey, SavedKey<int> stepKey);
inline constexpr int kTopLevel = 5;
inline constexpr int kTopStep = 5;

// The start tables of the four tap-fired weapons.
extern const StrengthTable kStoneStrength;    // minforce / maxforce
extern const StrengthTable kGrenadeStrength;  // explosionforce / exlosionradius
extern const StrengthTable kMissileStrength;  // explosionforce / explosion_radius

// What the power sliders write into the live weapon, per step 0..5. They differ from the
// start tables on purpose: each weapon's own start derives its strength afresh.
extern const std::array<StrengthPair, 6> kStoneSliderStrength;
extern const std::array<StrengthPair, 6> kGrenadeSliderStrength;
extern const std::array<StrengthPair, 6> kMissileSliderStrength;

}  // namespace game
