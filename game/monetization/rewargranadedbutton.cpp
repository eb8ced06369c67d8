/*
 * Supplies the grenade's fixed record, whose fallback direction for no-thanks is 0, to the common
 * reward screen.
 */
#include "game/monetization/rewargranadedbutton.h"

namespace game {

const WeaponRewardMember& rewargranadedbutton::member() const {
    static const WeaponRewardMember m{kGranadeLevel, &gamecontroller::granade_level_text, "granaderewardcompleted",
                                      true, 0};
    return m;
}

}  // namespace game
