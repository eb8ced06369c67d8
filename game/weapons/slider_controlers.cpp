/*
 * Ties four sliders to the strength of four weapons and to the stored steps. On start, each stored
 * step goes back on its slider, and a weapon at level 5 gets its slider object shown in place of
 * its level text. After that, each slider function reads its slider, writes the matching strength
 * into the linked script if there is one, and stores the step either way.
 */
#include "game/weapons/slider_controlers.h"

#include <optional>

#include "engine/core/Engine.h"
#include "engine/services/Preferences.h"
#include "engine/ui/Text.h"
#include "game/SavedKeys.h"
#include "game/weapons/WeaponStrength.h"
#include "game/weapons/clickexplode.h"
#include "game/weapons/gamecontroller.h"
#include "game/weapons/granadaexplosion.h"
#include "game/weapons/missile_collision.h"
#include "game/weapons/stoneinstantiate.h"

namespace game {

namespace {

// The step a slider shows, when it is exactly one of 0..5.
std::optional<int> stepOf(const eng::Handle<eng::Slider>& slider) {
    const eng::Slider* s = slider.get();
    if (!s) return std::nullopt;
    const float v = s->value();
    // The small whole numbers 0 to 5 are exact as floats, so the equality test is reliable. A
    // value such as 2.5 gives no step, and the callers then change neither strength nor store.
    for (int step = 0; step <= 5; ++step)
        if (v == static_cast<float>(step)) return step;
    return std::nullopt;
}

}  // namespace

void slider_controlers::reflect(eng::Reflector& r) {
    r.field("missile_slider", missile_slider);
    r.field("missile_UI_slider", missile_UI_slider);
    r.field("missile_collision_script", missile_collision_script);
    r.field("granade_slider", granade_slider);
    r.field("granade_UI_slider", granade_UI_slider);
    r.field("granade_explosion_script", granade_explosion_script);
    r.field("stone_slider", stone_slider);
    r.field("stone_UI_slider", stone_UI_slider);
    r.field("stone_instantiate_script", stone_instantiate_script);
    r.field("explosion_slider", explosion_slider);
    r.field("explosion_UI_slider", explosion_UI_slider);
    r.field("clickexplosion_script", clickexplosion_script);
    r.field("gamecontroler_script", gamecontroler_script);
    r.operation("missilesliderfunction", this, &slider_controlers::missilesliderfunction);
    r.operation("granadesliderfunction", this, &slider_controlers::granadesliderfunction);
    r.operation("STONE_sliderfunction", this, &slider_controlers::STONE_sliderfunction);
    r.operation("EXPLOSION_sliderfunction", this, &slider_controlers::EXPLOSION_sliderfunction);
}

void slider_controlers::start() {
    // Replaces any link set through reflect; the labels switched off below are reached through it.
    gamecontroler_script = scene().findComponent<gamecontroller>(true);
    eng::Preferences& store = eng::prefs(engine());

    auto restore = [&](const eng::Handle<eng::Slider>& slider, SavedKey<int> levelKey, SavedKey<int> stepKey) {
        if (eng::Slider* s = slider.get()) s->setValue(static_cast<float>(storedStep(store, levelKey, stepKey)));
    };
    // Restoring comes before revealing, so a slider already holds its stored step when its object
    // is activated.
    restore(missile_UI_slider, kMissileLevel, kMissileSliderValue);
    restore(granade_UI_slider, kGranadeLevel, kGranadeSliderValue);
    restore(stone_UI_slider, kStoneLevel, kStoneSliderValue);
    restore(explosion_UI_slider, kExplosionLevel, kExplosionSliderValue);

    gamecontroller* controller = gamecontroler_script.get();
    // The label is passed as a pointer to member, so one lambda serves all four weapons and the
    // field is read only once the controller is known to exist.
    auto reveal = [&](SavedKey<int> levelKey, const eng::Handle<eng::GameObject>& sliderObject,
                      eng::Handle<eng::Text> gamecontroller::*label) {
        // An absent level reads as 0. Any level other than exactly 5 leaves the slider object and
        // the text as the scene has them.
        if (get(store, levelKey, 0) != 5) return;
        if (eng::GameObject* o = sliderObject.get()) o->setActive(true);
        if (controller)
            if (eng::Text* t = (controller->*label).get()) t->setEnabled(false);
    };
    reveal(kMissileLevel, missile_slider, &gamecontroller::missile_level_text);
    reveal(kGranadeLevel, granade_slider, &gamecontroller::granade_level_text);
    reveal(kStoneLevel, stone_slider, &gamecontroller::stone_level_text);
    reveal(kExplosionLevel, explosion_slider, &gamecontroller::explosion_level_text);
}

void slider_controlers::missilesliderfunction() {
    auto step = stepOf(missile_UI_slider);
    if (!step) return;
    if (missile_collision* m = missile_collision_script.get()) {
        // stepOf gives only 0 to 5, so the table must keep a row for each of those six steps; the
        // pair is force first, then radius.
        const StrengthPair& row = kMissileSliderStrength[static_cast<size_t>(*step)];
        m->explosionforce = row.first;
        m->explosion_radius = row.second;
    }
    set(eng::prefs(engine()), kMissileSliderValue, *step);
}

void slider_controlers::granadesliderfunction() {
    auto step = stepOf(granade_UI_slider);
    if (!step) return;
    // This sets the linked script only. A grenade created later takes its strength from the stored
    // values at its own start, which is why the step is stored even with no script linked.
    if (granadaexplosion* g = granade_explosion_script.get()) {
        const StrengthPair& row = kGrenadeSliderStrength[static_cast<size_t>(*step)];
        g->explosionforce = row.first;
        g->exlosionradius = row.second;
    }
    set(eng::prefs(engine()), kGranadeSliderValue, *step);
}

void slider_controlers::STONE_sliderfunction() {
    auto step = stepOf(stone_UI_slider);
    if (!step) return;
    if (stoneinstantiate* s = stone_instantiate_script.get()) {
        // Here the pair holds the lower and upper bound of the force, not a force and a radius.
        const StrengthPair& row = kStoneSliderStrength[static_cast<size_t>(*step)];
        s->minforce = row.first;
        s->maxforce = row.second;
    }
    set(eng::prefs(engine()), kStoneSliderValue, *step);
}

void slider_controlers::EXPLOSION_sliderfunction() {
    auto step = stepOf(explosion_UI_slider);
    if (!step) return;
    if (clickexplode* c = clickexplosion_script.get()) {
        // The choice comes from the script's own array, so its size is checked first. With four
        // entries, step 3 picks the last one, while step 5 leaves ammotaginvisible unchanged but
        // is still stored.
        if (*step < static_cast<int>(c->ammotangiblearray.size()))
            c->ammotaginvisible = c->ammotangiblearray[static_cast<size_t>(*step)];
    }
    set(eng::prefs(engine()), kExplosionSliderValue, *step);
}

}  // namespace game
