/*
 * Switches between five weapon launchers and remembers the choice. The button operations and the
 * stored choice at scene start go through select(), which saves the number, switches the launcher
 * objects, marks the matching image and reports an event. A table inside it ties each weapon
 * number to its launcher, image and event, so the differently named fields meet in one place.
 * start() takes that path first and then reads the levels for the labels.
 */
#include "game/weapons/gamecontroller.h"

#include <array>
#include <string>

#include "engine/core/Engine.h"
#include "engine/services/Analytics.h"
#include "engine/services/Preferences.h"
#include "game/SavedKeys.h"

namespace game {

void gamecontroller::reflect(eng::Reflector& r) {
    r.field("explosionclick", explosionclick);
    r.field("explosionclickBIG", explosionclickBIG);
    r.field("explosionPLASMA", explosionPLASMA);
    r.field("explosionPLASMAsmall", explosionPLASMAsmall);
    r.field("missile", missile);
    r.field("stonecheck", stonecheck);
    r.field("missilecheck", missilecheck);
    r.field("granadecheck", granadecheck);
    r.field("plasmacheck", plasmacheck);
    r.field("explosioncheck", explosioncheck);
    r.field("arm", arm);
    r.field("explosionused", explosionused);
    r.field("granadaused", granadaused);
    r.field("plasmaused", plasmaused);
    r.field("stoneused", stoneused);
    r.field("missileused", missileused);
    r.field("granade_levelgamecontroller", granade_levelgamecontroller);
    r.field("missile_levelgamecontroller", missile_levelgamecontroller);
    r.field("stone_levelgamecontroller", stone_levelgamecontroller);
    r.field("explosion_levelgamecontroller", explosion_levelgamecontroller);
    r.field("missile_level_text", missile_level_text);
    r.field("granade_level_text", granade_level_text);
    r.field("stone_level_text", stone_level_text);
    r.field("explosion_level_text", explosion_level_text);
    r.operation("changemissile", this, &gamecontroller::changemissile);
    r.operation("changegranada", this, &gamecontroller::changegranada);
    r.operation("changetoSTONE", this, &gamecontroller::changetoSTONE);
    r.operation("changeexplosionto", this, &gamecontroller::changeexplosionto);
    r.operation("changetoRAGDOLL", this, &gamecontroller::changetoRAGDOLL);
}

void gamecontroller::select(int w) {
    // Checked before anything is stored, so a bad number changes neither the preference nor the
    // scene, and the indexing by w below stays within the five rows.
    if (w < kMissile || w > kRagdoll) return;
    // The rows are built afresh on each call, so they hold the handles and counters as they are at
    // that moment.
    struct Row {
        eng::Handle<eng::GameObject> launcher;
        eng::Handle<eng::Image> check;
        const char* event;
        int counter;
    };
    // Indexed by weapon number.
    const std::array<Row, 5> rows{{
        {missile, missilecheck, "missileused", missileused},
        {explosionclick, granadecheck, "granadaused", granadaused},
        {explosionPLASMAsmall, stonecheck, "stoneused", stoneused},
        {explosionclickBIG, explosioncheck, "explosionused", explosionused},
        {explosionPLASMA, plasmacheck, "ragdollused", plasmaused},
    }};

    set(eng::prefs(engine()), kWeaponNumber, w);
    if (eng::GameObject* a = arm.get()) a->setActive(false);
    // Deactivate the others first, so two launchers are never live together, even for
    // the hooks that run while the switch is under way.
    for (int i = 0; i < 5; ++i)
        if (i != w)
            if (eng::GameObject* o = rows[static_cast<size_t>(i)].launcher.get()) o->setActive(false);
    // With w = 2, rows 0, 1, 3 and 4 have been switched off by now. Choosing the live weapon again
    // does not switch it off in between.
    if (eng::GameObject* o = rows[static_cast<size_t>(w)].launcher.get()) o->setActive(true);
    for (int i = 0; i < 5; ++i)
        if (eng::Image* check = rows[static_cast<size_t>(i)].check.get()) check->setEnabled(i == w);
    const Row& row = rows[static_cast<size_t>(w)];
    // For weapon 4 the event is named ragdollused, while its counter comes from plasmaused.
    eng::analytics(engine()).customEvent(row.event, row.event, row.counter);
}

void gamecontroller::start() {
    eng::Preferences& store = eng::prefs(engine());
    // With nothing stored this selects 0, the missile. A valid number takes the full path, so a
    // scene start also saves it again and sends an event.
    select(get(store, kWeaponNumber, 0));

    granade_levelgamecontroller = get(store, kGranadeLevel, 1);
    missile_levelgamecontroller = get(store, kMissileLevel, 1);
    stone_levelgamecontroller = get(store, kStoneLevel, 1);
    explosion_levelgamecontroller = get(store, kExplosionLevel, 1);

    auto label = [](const eng::Handle<eng::Text>& text, int level) {
        // A label that is not assigned is skipped, so a scene may leave some out.
        if (eng::Text* t = text.get()) t->text = "Level " + std::to_string(level);
    };
    label(granade_level_text, granade_levelgamecontroller);
    label(missile_level_text, missile_levelgamecontroller);
    label(stone_level_text, stone_levelgamecontroller);
    label(explosion_level_text, explosion_levelgamecontroller);
}

}  // namespace game
