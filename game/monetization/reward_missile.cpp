/*
 * Supplies the missile's fixed record, built on first use and shared by all instances, to the
 * common reward screen.
 */
#include "game/monetization/reward_missile.h"

namespace game {

const WeaponRewardMember& reward_missile::member() const {
    static const WeaponRewardMember m{kMissileLevel, &gamecontroller::missile_level_text, "missilerewardcompleted",
                                      true, 1};
    return m;
}

}  // namespace game
