/*
 * Supplies the explosion's fixed record, built on first use and shared by all instances, to the
 * common reward screen.
 */
#include "game/monetization/reward_explosion.h"

namespace game {

const WeaponRewardMember& reward_explosion::member() const {
    static const WeaponRewardMember m{kExplosionLevel, &gamecontroller::explosion_level_text,
                                      "explosionrewardcompleted", false, 1};
    return m;
}

}  // namespace game
