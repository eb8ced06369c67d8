/*
 * Registers the launcher's fields and, at start, replaces its force bounds with the pair that the
 * stored level and slider step select.
 */
#include "game/weapons/stoneinstantiate.h"

#include "engine/core/Engine.h"
#include "engine/services/Preferences.h"
#include "game/SavedKeys.h"
#include "game/weapons/WeaponStrength.h"

namespace game {

void stoneinstantiate::reflect(eng::Reflector& r) {
    // The calls before and after keep endgun and throwSpeed between the two inherited groups of
    // fields.
    reflectHead(r);
    r.field("endgun", endgun);
    r.field("throwSpeed", throwSpeed);
    reflectTail(r);
}

void stoneinstantiate::start() {
    eng::Preferences& store = eng::prefs(engine());
    int level = get(store, kStoneLevel, 0);
    int step = storedStep(store, kStoneLevel, kStoneSliderValue);
    if (auto row = kStoneStrength.pick(level, step)) {
        minforce = row->first;
        maxforce = row->second;
    }
}

}  // namespace game
