#pragma once

#include "game/levels/RewardOfferButton.h"

namespace game {

// The slow-motion reward of the offer (see RewardOfferButton): a finished video runs the
// game at a time scale of 0.4, also into later scenes until something sets it again, and
// sends "v2slowmotionrewardcompleted".
class rewardbuttonslowmotion : public eng::ComponentOf<rewardbuttonslowmotion, RewardOfferButton> {
public:
    static constexpr float kRewardScale = 0.4f;

    int slowmotionrewardcompleted = 0;  // the event's counter

    void reflect(eng::Reflector& r) override;

protected:
    void grant() override;
};

}  // namespace game
