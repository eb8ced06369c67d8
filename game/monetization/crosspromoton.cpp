/*
 * Shows or hides a promotional offer according to one saved flag. A click writes the flag and
 * start() reads it, which is how the choice carries over to later scenes.
 */
#include "game/monetization/crosspromoton.h"

#include "engine/core/Engine.h"
#include "engine/services/LinkOpener.h"
#include "engine/services/Preferences.h"
#include "engine/services/Settings.h"
#include "game/SavedKeys.h"
#include "game/monetization/AdsCommon.h"

namespace game {

void crosspromoton::reflect(eng::Reflector& r) {
    r.field("crosspromotion", crosspromotion);
    r.field("crosspromotioncanvas", crosspromotioncanvas);
    r.operation("crosspromotionclicked", this, &crosspromoton::crosspromotionclicked);
}

void crosspromoton::start() {
    // A flag that was never saved reads as 0, so a new player sees the offer.
    if (get(eng::prefs(engine()), kCrossPromotionStatus, 0) == 1)
        if (eng::GameObject* offer = crosspromotioncanvas.get()) offer->setActive(false);
}

void crosspromoton::crosspromotionclicked() {
    sendCounted(engine(), "crosspromotion_clicked", "crosspromotion_clicked", crosspromotion);
    eng::links(engine()).open(eng::settings(engine()).crossPromotionLink);
    set(eng::prefs(engine()), kCrossPromotionStatus, 1);
    // start() has already run in this scene, so the saved flag alone would leave the offer on
    // display.
    if (eng::GameObject* offer = crosspromotioncanvas.get()) offer->setActive(false);
}

}  // namespace game
