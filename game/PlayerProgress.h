#pragma once

#include <cstdint>

namespace game {

// A plain record with one field per saved value (the keys are in game/SavedKeys.h), used by
// a few components as a scratch holder for a value just read or about to be written. It is
// never stored as a whole.
struct PlayerProgress {
    float volume = 1.0f;
    float movespeed = 0;
    float rotatespeed = 0;
    int32_t granade_level = 0;
    int32_t missile_level = 0;
    int32_t stone_level = 0;
    int32_t explosion_level = 0;
    int32_t score = 0;
    float highscore = 0;
    int32_t weapon_number = 0;
    int32_t advancelevel = 0;
    int32_t missile_slider_value = 0;
    int32_t granade_slider_value = 0;
    int32_t stone_slider_value = 0;
    int32_t explosion_slider_value = 0;
    int32_t ragdoll_character = 0;
    int32_t ragdoll_reward_0 = 0;
    int32_t ragdoll_reward_1 = 0;
    int32_t ragdoll_reward_2 = 0;
    int32_t ragdoll_reward_3 = 0;
    int32_t ragdoll_reward_4 = 0;
    int32_t ragdoll_reward_5 = 0;
    int32_t ragdoll_reward_6 = 0;
    int32_t ragdoll_reward_7 = 0;
    int32_t ragdoll_reward_8 = 0;
    int32_t ragdoll_reward_9 = 0;
    int32_t ragdoll_reward_10 = 0;
    int32_t ragdoll_number = 0;
    int32_t ragdoll_number_weapon = 0;
    int32_t crosspromotionstatus = 0;
};

}  // namespace game
