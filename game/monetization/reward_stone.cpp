#include "game/monetization/reward_stone.h"

#include "engine/core/Engine.h"
#include "engine/services/Preferences.h"

namespace game {

const WeaponRewardMember& reward_stone::member() const {
    static const WeaponRewardMember m{"stone_level", &gamecontroller::stone_level_text, "stonerewardcompleted", true,
                                      1};
    return m;
}

void reward_stone::start() {
    WeaponRewardScreen::start();
    eng::Preferences& store = eng::prefs(engine());
    for (const char* key : {"granade_level", "missile_level", "explosion_level", "stone_level"})
        if (store.getInt(key, 0) != 5) return;
    nothanks2();
}

}  // namespace game
