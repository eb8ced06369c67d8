/*
 * Swaps a ragdoll offer for its `taken` text once the stored reward slot reads 1.
 */
#include "game/monetization/EarnedOffer.h"

#include "engine/core/Engine.h"
#include "engine/services/Preferences.h"
#include "game/SavedKeys.h"

namespace game {

void EarnedOffer::reflect(eng::Reflector& r) {
    r.field("rewardSlot", rewardSlot);
    r.field("offer", offer);
    r.field("taken", taken);
}

void EarnedOffer::refresh() {
    // A slot outside the reward table leaves the screen as it is, and the cast to size_t needs the
    // negative test first.
    if (rewardSlot < 0 || static_cast<size_t>(rewardSlot) >= kRagdollRewards.size()) return;
    if (get(eng::prefs(engine()), kRagdollRewards[static_cast<size_t>(rewardSlot)], 0) != 1) return;
    if (eng::GameObject* o = offer.get()) o->setActive(false);
    if (eng::Text* t = taken.get()) t->setEnabled(true);
}

}  // namespace game
