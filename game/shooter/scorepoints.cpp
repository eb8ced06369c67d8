/*
 * Loads the saved totals once, then rebuilds both labels from the fields every frame, so a gun
 * that changes a field needs no call to refresh the screen. Either label may be unset.
 */
#include "game/shooter/scorepoints.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/services/Preferences.h"
#include "game/SavedKeys.h"

namespace game {

void scorepoints::reflect(eng::Reflector& r) {
    r.field("scorepointstext", scorepointstext);
    r.field("headshotstext", headshotstext);
    r.field("scoretotal", scoretotal);
    r.field("headshotstotal", headshotstotal);
}

void scorepoints::awake() {
    const eng::Preferences& store = eng::prefs(engine());
    // The stored number replaces whatever the field held before awake.
    scoretotal = get(store, kScore, 0);
    headshotstotal = get(store, kHeadshots, 0);
}

void scorepoints::update() {
    if (eng::Text* t = scorepointstext.get()) t->text = "KILLS " + std::to_string(scoretotal);
    if (eng::Text* t = headshotstext.get()) t->text = "HEADSHOTS " + std::to_string(headshotstotal);
}

}  // namespace game
