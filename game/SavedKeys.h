#pragma once

#include <array>
#include <span>
#include <string_view>
#include <type_traits>

#include "engine/services/Preferences.h"
#include "engine/services/SavedType.h"

namespace eng {
class Engine;
}

namespace game {

// A key the game keeps in the preferences store, with the one type it is read and written
// with. Defaults are not here on purpose: each reader names its own beside its read.
template <class T>
struct SavedKey {
    static_assert(std::is_same_v<T, int> || std::is_same_v<T, float>, "the store keeps ints and floats");
    std::string_view name;
};

// settings
inline constexpr SavedKey<float> kVolume{"volume"};
inline constexpr SavedKey<float> kMoveSpeed{"movespeed"};
inline constexpr SavedKey<float> kRotateSpeed{"rotatespeed"};
inline constexpr SavedKey<float> kAimSensitivity{"aimsensitivityfloat"};
inline constexpr SavedKey<float> kMoveSensitivity{"movesensitivityfloat"};
inline constexpr SavedKey<float> kSensitivity{"sensitivityfloat"};
// weapon choice, weapon levels and the power sliders shown at level 5
inline constexpr SavedKey<int> kWeaponNumber{"weapon_number"};
inline constexpr SavedKey<int> kStoneLevel{"stone_level"};
inline constexpr SavedKey<int> kGranadeLevel{"granade_level"};
inline constexpr SavedKey<int> kMissileLevel{"missile_level"};
inline constexpr SavedKey<int> kExplosionLevel{"explosion_level"};
inline constexpr SavedKey<int> kStoneSliderValue{"stone_slider_value"};
inline constexpr SavedKey<int> kGranadeSliderValue{"granade_slider_value"};
inline constexpr SavedKey<int> kMissileSliderValue{"missile_slider_value"};
inline constexpr SavedKey<int> kExplosionSliderValue{"explosion_slider_value"};
// ragdoll thrower and ragdoll rewards
inline constexpr SavedKey<int> kRagdollNumberWeapon{"ragdoll_number_weapon"};
inline constexpr std::array<SavedKey<int>, 11> kRagdollRewards{{
    {"ragdoll_reward_0"},
    {"ragdoll_reward_1"},
    {"ragdoll_reward_2"},
    {"ragdoll_reward_3"},
    {"ragdoll_reward_4"},
    {"ragdoll_reward_5"},
    {"ragdoll_reward_6"},
    {"ragdoll_reward_7"},
    {"ragdoll_reward_8"},
    {"ragdoll_reward_9"},
    {"ragdoll_reward_10"},
}};
inline constexpr SavedKey<int> kAllRewardsCompleted{"allrewardscompleted"};
inline constexpr SavedKey<int> kRagdollCop{"ragdoll_cop"};
inline constexpr SavedKey<int> kRagdollWoman{"ragdoll_woman"};
inline constexpr SavedKey<int> kRagdollCharacter{"ragdoll_character"};
// level progress
inline constexpr SavedKey<int> kAdvanceLevel{"advancelevel"};
inline constexpr SavedKey<int> kLevelContinue{"levelcontinue"};
// The furthest screen of the main build's level sequence reached (a build index, 3 to
// 24); "levelcontinue" also counts the waves, so it cannot say where the sequence stands.
inline constexpr SavedKey<int> kFurthestLevel{"furthestlevel"};
// scores
inline constexpr SavedKey<float> kHighScore{"highscore"};
inline constexpr SavedKey<int> kScore{"score"};
inline constexpr SavedKey<int> kHeadshots{"headshots"};
// cross-promotion
inline constexpr SavedKey<int> kCrossPromotionStatus{"crosspromotionstatus"};

// The stored value of `key`, or `fallback` when it is absent.
template <class T>
T get(const eng::Preferences& store, SavedKey<T> key, T fallback) {
    if constexpr (std::is_same_v<T, int>)
        return store.getInt(key.name, fallback);
    else
        return store.getFloat(key.name, fallback);
}

template <class T>
void set(eng::Preferences& store, SavedKey<T> key, std::type_identity_t<T> value) {
    if constexpr (std::is_same_v<T, int>)
        store.setInt(key.name, value);
    else
        store.setFloat(key.name, value);
}

// One saved key with its type as a value, for walking the whole catalogue.
struct SavedKeyEntry {
    std::string_view name;
    eng::SavedType type;
};

// Every key of the catalogue above, once.
std::span<const SavedKeyEntry> savedKeys();

// Declares every key's type to the engine's store, so the console refuses a value of the
// wrong type for a key of the game.
void declareSavedKeys(eng::Engine& engine);

}  // namespace game
