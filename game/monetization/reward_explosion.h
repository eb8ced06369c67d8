#pragma once

#include "game/monetization/WeaponRewardScreen.h"

namespace game {

// The point explosion's member of the weapon reward screen: a skipped or failed video changes nothing and leaves the
// screen up.
class reward_explosion : public eng::ComponentOf<reward_explosion, WeaponRewardScreen> {
public:
    int explosionrewardcompleted = 0;             // value of the next "explosionrewardcompleted" event
    std::string myPlacementId = "rewardedVideo";  // not read
    eng::Handle<eng::Button> myButton;            // not read

protected:
    void reflectExtra(eng::Reflector& r) override {
        r.field("myPlacementId", myPlacementId);
        r.field("myButton", myButton);
    }

protected:
    const WeaponRewardMember& member() const override;
    int& counter() override { return explosionrewardcompleted; }
    void reflectCounter(eng::Reflector& r) override { r.field("explosionrewardcompleted", explosionrewardcompleted); }
};

}  // namespace game
