#pragma once

#include "game/monetization/WeaponRewardScreen.h"

namespace game {

// The grenade's member of the weapon reward screen. Its no-thanks step goes back when no direction is stored yet; after
// a video it goes forward.
class rewargranadedbutton : public eng::ComponentOf<rewargranadedbutton, WeaponRewardScreen> {
public:
    int granaderewardcompleted = 0;  // value of the next "granaderewardcompleted" event
    // The direction of travel read at the last level step.
    int advancelevel = 0;

protected:
    bool grenadeLayout() const override { return true; }
    void reflectExtra(eng::Reflector& r) override { r.field("advancelevel", advancelevel); }
    void keepDirection(const PlayerProgress& p) override { advancelevel = p.advancelevel; }

protected:
    const WeaponRewardMember& member() const override;
    int& counter() override { return granaderewardcompleted; }
    void reflectCounter(eng::Reflector& r) override { r.field("granaderewardcompleted", granaderewardcompleted); }
};

}  // namespace game
