#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace eng {

enum class SavedType { Int, Float };

// One key the game keeps in the preferences store, with the one type it is written and
// read with. Defaults are not here on purpose: each reader names its own beside its read.
struct SavedKey {
    std::string_view name;
    SavedType type;
};

// Every key the game stores, by role: settings, weapon choice and levels, ragdoll
// thrower and rewards, level progress, scores, cross-promotion.
inline constexpr std::array kSavedKeys = {
    // settings
    SavedKey{"volume", SavedType::Float},
    SavedKey{"movespeed", SavedType::Float},
    SavedKey{"rotatespeed", SavedType::Float},
    SavedKey{"aimsensitivityfloat", SavedType::Float},
    SavedKey{"movesensitivityfloat", SavedType::Float},
    SavedKey{"sensitivityfloat", SavedType::Float},
    // weapon choice, levels and power sliders
    SavedKey{"weapon_number", SavedType::Int},
    SavedKey{"stone_level", SavedType::Int},
    SavedKey{"granade_level", SavedType::Int},
    SavedKey{"missile_level", SavedType::Int},
    SavedKey{"explosion_level", SavedType::Int},
    SavedKey{"stone_slider_value", SavedType::Int},
    SavedKey{"granade_slider_value", SavedType::Int},
    SavedKey{"missile_slider_value", SavedType::Int},
    SavedKey{"explosion_slider_value", SavedType::Int},
    // ragdoll thrower and ragdoll rewards
    SavedKey{"ragdoll_number_weapon", SavedType::Int},
    SavedKey{"ragdoll_reward_0", SavedType::Int},
    SavedKey{"ragdoll_reward_1", SavedType::Int},
    SavedKey{"ragdoll_reward_2", SavedType::Int},
    SavedKey{"ragdoll_reward_3", SavedType::Int},
    SavedKey{"ragdoll_reward_4", SavedType::Int},
    SavedKey{"ragdoll_reward_5", SavedType::Int},
    SavedKey{"ragdoll_reward_6", SavedType::Int},
    SavedKey{"ragdoll_reward_7", SavedType::Int},
    SavedKey{"ragdoll_reward_8", SavedType::Int},
    SavedKey{"ragdoll_reward_9", SavedType::Int},
    SavedKey{"ragdoll_reward_10", SavedType::Int},
    SavedKey{"allrewardscompleted", SavedType::Int},
    SavedKey{"ragdoll_cop", SavedType::Int},
    SavedKey{"ragdoll_woman", SavedType::Int},
    SavedKey{"ragdoll_character", SavedType::Int},
    // level progress
    SavedKey{"advancelevel", SavedType::Int},
    SavedKey{"levelcontinue", SavedType::Int},
    // scores
    SavedKey{"highscore", SavedType::Float},
    SavedKey{"score", SavedType::Int},
    SavedKey{"headshots", SavedType::Int},
    // cross-promotion
    SavedKey{"crosspromotionstatus", SavedType::Int},
};

// The saved key of that name, if the game has one.
constexpr std::optional<SavedKey> findSavedKey(std::string_view name) {
    for (const SavedKey& k : kSavedKeys)
        if (k.name == name) return k;
    return std::nullopt;
}

}  // namespace eng
