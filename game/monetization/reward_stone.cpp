/*
 * Supplies the stone's record and extends the common start with a check that can leave the screen
 * at once.
 */
#include "game/monetization/reward_stone.h"

#include "engine/core/Engine.h"
#include "engine/services/Preferences.h"
#include "game/SavedKeys.h"

namespace game {

const WeaponRewardMember& reward_stone::member() const {
    static const WeaponRewardMember m{kStoneLevel, &gamecontroller::stone_level_text, "stonerewardcompleted", true, 1};
    return m;
}

void reward_stone::start() {
    WeaponRewardScreen::start();
    eng::Preferences& store = eng::prefs(engine());
    // One weapon below 5 is enough to keep the screen: levels 5, 5, 5 and 4 return at the last
    // key.
    for (SavedKey<int> key : {kGranadeLevel, kMissileLevel, kExplosionLevel, kStoneLevel})
        if (get(store, key, 0) != 5) return;
    nothanks2();
}

}  // namespace game
