#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

// An offer of a ragdoll that a rewarded video unlocks for good. When its scene starts with
// the ragdoll's reward slot ("ragdoll_reward_<n>") already unlocked, the offer leaves the
// screen, so no video is played for what the player has; `taken`, when set, shows instead.
// A grant made while the scene runs calls `refresh` for the same.
class EarnedOffer : public eng::ComponentOf<EarnedOffer> {
public:
    int rewardSlot = 0;
    eng::Handle<eng::GameObject> offer;
    eng::Handle<eng::Text> taken;

    void reflect(eng::Reflector& r) override;
    void start() override { refresh(); }
    // Takes the offer off the screen if its slot is unlocked now.
    void refresh();
};

}  // namespace game
