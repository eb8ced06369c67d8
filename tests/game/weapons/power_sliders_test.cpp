/*
 * Checks that the power sliders, the stored levels and steps, and the weapons' own strength agree.
 * buildSliders lays out a scene where moving a slider calls its handler, which writes the matching
 * weapon's fields and stores the step. The tests either store preferences before the first frame
 * and look at what is restored, or move the sliders and look at what is written. startStrength
 * leaves the sliders out and measures what a single weapon picks for itself, so that levels can be
 * compared with each other.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/weapons/clickexplode.h"
#include "game/weapons/gamecontroller.h"
#include "game/weapons/granadaexplosion.h"
#include "game/weapons/missile_collision.h"
#include "game/weapons/slider_controlers.h"
#include "game/weapons/stoneinstantiate.h"
#include "tests/game/GameWorld.h"
#include "tests/game/weapons/WeaponPieces.h"

using namespace eng;

namespace {

struct StrengthPairs {
    float first, second;
};

// The four sliders (0..5, not limited to whole numbers, so that a value between steps
// can reach the handlers), the weapon components they set, the level labels and the
// weapon switch, as a sandbox lays them out.
void buildSliders(Scene& s) {
    // Controller and slider component share one object, and the link between them is left unset
    // here; the first test expects the slider component to have found the controller by itself.
    auto& gc = s.createObject("GameController").addComponent<game::gamecontroller>();
    auto& sc = gc.gameObject().addComponent<game::slider_controlers>();
    // Taking the handler as a member pointer lets one helper wire all four sliders.
    auto slider = [&](const char* name, void (game::slider_controlers::*handler)()) {
        GameObject& o = s.createObject(name);
        auto& sl = o.addComponent<Slider>();
        sl.maxValue = 5;
        // The listener outlives this function, so it copies a handle instead of keeping a
        // reference, and does nothing once the component is gone. It drops the value it receives
        // because the handlers take no argument.
        sl.onValueChanged.add([h = Handle<game::slider_controlers>(&sc), handler](float) {
            if (h) (h.get()->*handler)();
        });
        // Hidden from the start, so a slider seen by a test was switched on by the code under
        // test.
        o.setActive(false);
        return &sl;
    };
    auto label = [&](const char* name) { return &s.createObject(name).addComponent<Text>(); };

    sc.missile_UI_slider = slider("MissileSlider", &game::slider_controlers::missilesliderfunction);
    sc.granade_UI_slider = slider("GrenadeSlider", &game::slider_controlers::granadesliderfunction);
    sc.stone_UI_slider = slider("StoneSlider", &game::slider_controlers::STONE_sliderfunction);
    sc.explosion_UI_slider = slider("ExplosionSlider", &game::slider_controlers::EXPLOSION_sliderfunction);
    // Each slider is referenced twice: the component for its value, the object for showing and
    // hiding it.
    sc.missile_slider = &sc.missile_UI_slider->gameObject();
    sc.granade_slider = &sc.granade_UI_slider->gameObject();
    sc.stone_slider = &sc.stone_UI_slider->gameObject();
    sc.explosion_slider = &sc.explosion_UI_slider->gameObject();
    sc.missile_collision_script = &s.templates().createObject("Missile").addComponent<game::missile_collision>();
    sc.granade_explosion_script = &s.templates().createObject("Grenade").addComponent<game::granadaexplosion>();
    sc.stone_instantiate_script = &s.createObject("Stones").addComponent<game::stoneinstantiate>();
    auto& blasts = s.createObject("Blasts").addComponent<game::clickexplode>();
    // Six templates, because the slider step 0 to 5 is used directly as the index.
    for (int i = 0; i < 6; ++i) {
        std::string name = "E";
        name += std::to_string(i);
        blasts.ammotangiblearray.emplace_back(&s.templates().createObject(std::move(name)));
    }
    sc.clickexplosion_script = &blasts;
    gc.missile_level_text = label("MissileLevel");
    gc.granade_level_text = label("GrenadeLevel");
    gc.stone_level_text = label("StoneLevel");
    gc.explosion_level_text = label("ExplosionLevel");
}

// Short lookups by name into a world that must outlive this helper. Names have to exist, as the
// results are not checked. A slider is hidden through its object's active flag, a label by
// disabling its Text.
struct Sliders {
    GameWorld& w;
    game::slider_controlers& sc() { return w.find<game::slider_controlers>(); }
    bool shown(const char* name) { return w.scene().findPath(name)->activeSelf(); }
    bool labelled(const char* name) { return w.scene().findPath(name)->getComponent<Text>()->enabled(); }
};

TEST(PowerSliders, EmptyStoreShowsNoSlider) {
    GameWorld w(buildSliders);
    w.frames(1);
    Sliders s{w};
    // buildSliders never sets this field.
    EXPECT_EQ(s.sc().gamecontroler_script.get(), &w.find<game::gamecontroller>());
    for (const char* name : {"MissileSlider", "GrenadeSlider", "StoneSlider", "ExplosionSlider"})
        EXPECT_FALSE(s.shown(name)) << name;
    for (const char* name : {"MissileLevel", "GrenadeLevel", "StoneLevel", "ExplosionLevel"})
        EXPECT_TRUE(s.labelled(name)) << name;
}

TEST(PowerSliders, TopLevelShowsTheSliderAtItsStoredStepInPlaceOfTheLabel) {
    GameWorld w(buildSliders, -1, {}, [](GameWorld& ww) {
        ww.prefs().setInt("stone_level", 5);
        ww.prefs().setInt("stone_slider_value", 3);
        ww.prefs().setInt("missile_level", 4);
        ww.prefs().setInt("missile_slider_value", 2);  // restored although still hidden
    });
    w.frames(1);
    Sliders s{w};
    EXPECT_TRUE(s.shown("StoneSlider"));
    EXPECT_FALSE(s.labelled("StoneLevel"));
    EXPECT_FALSE(s.shown("MissileSlider"));
    EXPECT_TRUE(s.labelled("MissileLevel"));
    EXPECT_TRUE(s.labelled("GrenadeLevel"));
    EXPECT_EQ(s.sc().stone_UI_slider->value(), 3);
    EXPECT_EQ(s.sc().missile_UI_slider->value(), 2);
    // 35 and 2.5 are the slider's row for step 2, not the 65 and 3.5 a missile takes when it
    // starts at level 4. Restoring the slider therefore writes into the weapon even while the
    // slider is hidden.
    EXPECT_EQ(s.sc().missile_collision_script->explosionforce, 35);
    EXPECT_EQ(s.sc().missile_collision_script->explosion_radius, 2.5f);
}

TEST(PowerSliders, EachStepWritesItsWeaponAndIsStored) {
    GameWorld w(buildSliders);
    w.frames(1);
    Sliders s{w};
    auto& sc = s.sc();
    struct Case {
        int step;
        float missileForce, missileRadius, grenadeForce, grenadeRadius, stoneMin, stoneMax;
    };
    // These rows belong to the slider handlers and differ from what a starting weapon picks: step
    // 1 gives the missile 20 here, but 45 when it starts at level 5 with step 1. Step 0 comes last
    // so that every case moves the sliders to a new value, since they open on 0.
    for (Case c : {Case{1, 20, 2, 60, 4, 65, 75}, Case{4, 55, 3.5f, 90, 5.5f, 95, 98}, Case{5, 58, 4, 100, 6, 98, 103},
                   Case{0, 15, 1.5f, 50, 3, 55, 65}}) {
        const float v = static_cast<float>(c.step);
        // Nothing is stored, so the sliders are still hidden; setting them from code must reach
        // the handlers all the same.
        sc.missile_UI_slider->setValue(v);
        sc.granade_UI_slider->setValue(v);
        sc.stone_UI_slider->setValue(v);
        sc.explosion_UI_slider->setValue(v);
        EXPECT_EQ(sc.missile_collision_script->explosionforce, c.missileForce) << c.step;
        EXPECT_EQ(sc.missile_collision_script->explosion_radius, c.missileRadius) << c.step;
        EXPECT_EQ(sc.granade_explosion_script->explosionforce, c.grenadeForce) << c.step;
        EXPECT_EQ(sc.granade_explosion_script->exlosionradius, c.grenadeRadius) << c.step;
        EXPECT_EQ(sc.stone_instantiate_script->minforce, c.stoneMin) << c.step;
        EXPECT_EQ(sc.stone_instantiate_script->maxforce, c.stoneMax) << c.step;
        EXPECT_EQ(sc.clickexplosion_script->ammotaginvisible,
                  sc.clickexplosion_script->ammotangiblearray[static_cast<size_t>(c.step)]);
        // The fallback of -1 tells a missing key from a stored step 0.
        for (const char* key :
             {"missile_slider_value", "granade_slider_value", "stone_slider_value", "explosion_slider_value"})
            EXPECT_EQ(w.prefs().getInt(key, -1), c.step) << key;
    }
}

TEST(PowerSliders, AWeaponJustRaisedToTheTopLevelOpensOnItsStrongestStep) {
    // No slider moved yet: the stone at level 5 opens on step 5; the missile, still at
    // level 4, keeps step 0 and its slider writes nothing into it.
    GameWorld w(buildSliders, -1, {}, [](GameWorld& ww) {
        ww.prefs().setInt("stone_level", 5);
        ww.prefs().setInt("missile_level", 4);
    });
    w.frames(1);
    // The helper is a temporary, but the reference stays valid because the world owns the
    // component.
    auto& sc = Sliders{w}.sc();
    EXPECT_EQ(sc.stone_UI_slider->value(), 5);
    // The slider's row (98..103) or the launcher's own (110), whichever started last; both
    // above level 4's 98..100.
    EXPECT_GE(sc.stone_instantiate_script->minforce, 98);
    EXPECT_GE(sc.stone_instantiate_script->maxforce, 103);
    // Opening on the strongest step also stores it, although nobody moved the slider.
    EXPECT_EQ(w.prefs().getInt("stone_slider_value", -1), 5);
    EXPECT_EQ(sc.missile_UI_slider->value(), 0);
    EXPECT_EQ(w.prefs().getInt("missile_slider_value", -1), -1);
}

// What each weapon sets itself to when it starts with `level` stored and no slider step:
// two numbers that both grow with strength (the stone's speed bounds, a blast's force and
// radius; the point explosion's template index twice).
StrengthPairs startStrength(int weapon, int level) {
    // A fresh world for each measurement, so no preference or field carries over from the previous
    // level.
    GameWorld w(
        [weapon](Scene& s) {
            GameObject& o = s.createObject("Weapon");
            switch (weapon) {
                case 0: o.addComponent<game::stoneinstantiate>(); break;
                case 1: o.addComponent<game::granadaexplosion>(); break;
                case 2: o.addComponent<game::missile_collision>(); break;
                default: {
                    auto& blasts = o.addComponent<game::clickexplode>();
                    for (int i = 0; i < 6; ++i) {
                        std::string name = "E";
                        name += std::to_string(i);
                        blasts.ammotangiblearray.emplace_back(&s.templates().createObject(std::move(name)));
                    }
                }
            }
        },
        -1, {},
        [level](GameWorld& ww) {
            // Only the level keys are written. A missing step is not the same as a stored 0: with
            // step 0 stored, the point explosion at level 5 would take E0 and fall below level 4's
            // E4.
            for (const char* key : {"stone_level", "granade_level", "missile_level", "explosion_level"})
                ww.prefs().setInt(key, level);
        });
    w.frames(1);
    switch (weapon) {
        case 0: {
            auto& c = w.find<game::stoneinstantiate>();
            return {c.minforce, c.maxforce};
        }
        case 1: {
            auto& c = w.find<game::granadaexplosion>();
            return {c.explosionforce, c.exlosionradius};
        }
        case 2: {
            auto& c = w.find<game::missile_collision>();
            return {c.explosionforce, c.explosion_radius};
        }
        default: {
            auto& c = w.find<game::clickexplode>();
            // Turns the chosen template back into its index, which serves as the strength.
            for (size_t i = 0; i < c.ammotangiblearray.size(); ++i)
                if (c.ammotangiblearray[i] == c.ammotaginvisible) return {static_cast<float>(i), static_cast<float>(i)};
            // No template matched. The pair lies below every real index, so the comparison with a
            // lower level that did match fails.
            return {-1, -1};
        }
    }
}

TEST(PowerSliders, EveryLevelIsStrongerThanTheOneBelowItTheTopLevelMost) {
    const char* names[] = {"stone", "grenade", "missile", "explosion"};
    for (int weapon = 0; weapon < 4; ++weapon) {
        StrengthPairs below = startStrength(weapon, 0);
        for (int level = 1; level <= 5; ++level) {
            const StrengthPairs now = startStrength(weapon, level);
            EXPECT_GE(now.first, below.first) << names[weapon] << " level " << level;
            EXPECT_GE(now.second, below.second) << names[weapon] << " level " << level;
            // One number may stand still if the other grows: force 65 with radius 3.5 against
            // force 65 with radius 4 passes both checks above, and the sums 68.5 and 69 settle it.
            EXPECT_GT(now.first + now.second, below.first + below.second) << names[weapon] << " level " << level;
            // Each level is held against its direct neighbour, so a dip in the middle cannot hide
            // behind a strong top level.
            below = now;
        }
    }
}

TEST(PowerSliders, ValueBetweenStepsIsIgnored) {
    GameWorld w(buildSliders);
    w.frames(1);
    auto& sc = Sliders{w}.sc();
    // A whole step first, to have a known state that the next value must leave alone.
    sc.stone_UI_slider->setValue(2);
    // No step equals 3.5, so step 2's minimum of 75 and the stored 2 stay. Rounding up would show
    // as step 4's 95.
    sc.stone_UI_slider->setValue(3.5f);
    EXPECT_EQ(sc.stone_instantiate_script->minforce, 75);
    EXPECT_EQ(w.prefs().getInt("stone_slider_value", -1), 2);
}

}  // namespace
