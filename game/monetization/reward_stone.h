#pragma once

#include "game/monetization/WeaponRewardScreen.h"

namespace game {

// The stone's member of the weapon reward screen: a skipped or failed video moves on too.
class reward_stone : public eng::ComponentOf<reward_stone, WeaponRewardScreen> {
public:
    int stonerewardcompleted = 0;  // value of the next "stonerewardcompleted" event
    // Also: with all four weapons at level 5 there is nothing to offer, so the screen
    // closes and the player moves on at once (nothanks2).
    void start() override;

protected:
    const WeaponRewardMember& member() const override;
    int& counter() override { return stonerewardcompleted; }
    void reflectCounter(eng::Reflector& r) override { r.field("stonerewardcompleted", stonerewardcompleted); }
};

}  // namespace game
