#pragma once

#include "game/monetization/WeaponRewardScreen.h"

namespace game {

// The missile's member of the weapon reward screen: a skipped or failed video moves on too.
class reward_missile : public eng::ComponentOf<reward_missile, WeaponRewardScreen> {
public:
    int missilerewardcompleted = 0;  // value of the next "missilerewardcompleted" event

protected:
    const WeaponRewardMember& member() const override;
    int& counter() override { return missilerewardcompleted; }
    void reflectCounter(eng::Reflector& r) override { r.field("missilerewardcompleted", missilerewardcompleted); }
};

}  // namespace game
