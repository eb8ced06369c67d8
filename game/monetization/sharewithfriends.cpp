#include "game/monetization/sharewithfriends.h"

#include "engine/core/Engine.h"
#include "engine/services/LinkOpener.h"
#include "engine/services/Preferences.h"
#include "engine/services/Settings.h"
#include "game/monetization/AdsCommon.h"

namespace game {

void sharewithfriends::reflect(eng::Reflector& r) {
    r.field("sharewithfriendesint", sharewithfriendesint);
    r.operation("sharewithfriendes", this, &sharewithfriends::sharewithfriendes);
    r.operation("nothanks", this, &sharewithfriends::nothanks);
}

void sharewithfriends::skip() {
    const int direction = eng::prefs(engine()).getInt("advancelevel", 0);
    if (direction == 1) {
        engine().loadScene(kForward);
    } else if (direction == 0) {
        engine().loadScene(kBack);
    }
}

void sharewithfriends::nothanks() { skip(); }

void sharewithfriends::start() {
    if (eng::prefs(engine()).getInt("ragdoll_reward_1", 0) == 1) skip();
}

void sharewithfriends::sharewithfriendes() {
    eng::Preferences& store = eng::prefs(engine());
    const int shared = store.getInt("ragdoll_reward_1", 0);
    if (shared == 1) {
        skip();
    } else if (shared == 0) {
        sendCounted(engine(), "shared_with_friend", "shared_with_friend", sharewithfriendesint);
        store.setInt("ragdoll_reward_1", 1);
        eng::links(engine()).open(eng::settings(engine()).shareLink);
        skip();
    }
}

}  // namespace game
