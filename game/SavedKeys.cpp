/*
 * Builds, at compile time, one flat table of key names and types from the typed constants and
 * serves it two ways: as a read-only view for callers that walk the catalogue, and as a loop that
 * gives the preferences store each key's type. The table is filled by hand, so a key added to the
 * header reaches neither until it also has an entry here.
 */
#include "game/SavedKeys.h"

namespace game {

namespace {

template <class T>
constexpr SavedKeyEntry entry(SavedKey<T> key) {
    // SavedKey admits int and float alone, so a T that is not int must be float.
    return {key.name, std::is_same_v<T, int> ? eng::SavedType::Int : eng::SavedType::Float};
}

constexpr std::array kAll = {
    entry(kVolume),
    entry(kMoveSpeed),
    entry(kRotateSpeed),
    entry(kAimSensitivity),
    entry(kMoveSensitivity),
    entry(kSensitivity),
    entry(kWeaponNumber),
    entry(kStoneLevel),
    entry(kGranadeLevel),
    entry(kMissileLevel),
    entry(kExplosionLevel),
    entry(kStoneSliderValue),
    entry(kGranadeSliderValue),
    entry(kMissileSliderValue),
    entry(kExplosionSliderValue),
    entry(kRagdollNumberWeapon),
    entry(kRagdollRewards[0]),
    entry(kRagdollRewards[1]),
    entry(kRagdollRewards[2]),
    entry(kRagdollRewards[3]),
    entry(kRagdollRewards[4]),
    entry(kRagdollRewards[5]),
    entry(kRagdollRewards[6]),
    entry(kRagdollRewards[7]),
    entry(kRagdollRewards[8]),
    entry(kRagdollRewards[9]),
    entry(kRagdollRewards[10]),
    entry(kAllRewardsCompleted),
    entry(kRagdollCop),
    entry(kRagdollWoman),
    entry(kRagdollCharacter),
    entry(kAdvanceLevel),
    entry(kLevelContinue),
    entry(kFurthestLevel),
    entry(kHighScore),
    entry(kScore),
    entry(kHeadshots),
    entry(kCrossPromotionStatus),
};

}  // namespace

// The view stays valid for the whole run, as the table has static storage.
std::span<const SavedKeyEntry> savedKeys() { return kAll; }

void declareSavedKeys(eng::Engine& engine) {
    eng::Preferences& store = eng::prefs(engine);
    for (const SavedKeyEntry& k : kAll) store.declareType(k.name, k.type);
}

}  // namespace game
