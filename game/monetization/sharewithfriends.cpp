/*
 * Offers a ragdoll unlock in return for sharing, then moves the player on. The saved slot 1
 * decides whether the offer still stands, and the saved direction of travel decides which scene
 * follows. start(), the no-thanks button and the share button all leave through skip().
 */
#include "game/monetization/sharewithfriends.h"

#include "engine/core/Engine.h"
#include "engine/services/LinkOpener.h"
#include "engine/services/Preferences.h"
#include "engine/services/Settings.h"
#include "game/SavedKeys.h"
#include "game/levels/LevelSequence.h"
#include "game/monetization/AdsCommon.h"

namespace game {

void sharewithfriends::reflect(eng::Reflector& r) {
    r.field("sharewithfriendesint", sharewithfriendesint);
    r.operation("sharewithfriendes", this, &sharewithfriends::sharewithfriendes);
    r.operation("nothanks", this, &sharewithfriends::nothanks);
}

// A stored direction that is neither kForward nor kBack loads nothing, so the player stays in this
// scene.
void sharewithfriends::skip() {
    const int direction = get(eng::prefs(engine()), kAdvanceLevel, 0);
    if (direction == kForward) {
        engine().loadScene(kForwardScene);
    } else if (direction == kBack) {
        engine().loadScene(kBackScene);
    }
}

void sharewithfriends::nothanks() { skip(); }

// With slot 1 already unlocked there is nothing left to offer, so the screen is passed over
// without a press.
void sharewithfriends::start() {
    if (get(eng::prefs(engine()), kRagdollRewards[1], 0) == 1) skip();
}

void sharewithfriends::sharewithfriendes() {
    eng::Preferences& store = eng::prefs(engine());
    const int shared = get(store, kRagdollRewards[1], 0);
    if (shared == 1) {
        skip();
    } else if (shared == 0) {
        // The event and the unlock come before the link and the scene change, and the slot value
        // of 1 keeps a later press from counting again.
        sendCounted(engine(), "shared_with_friend", "shared_with_friend", sharewithfriendesint);
        set(store, kRagdollRewards[1], 1);
        eng::links(engine()).open(eng::settings(engine()).shareLink);
        skip();
    }
}

}  // namespace game
