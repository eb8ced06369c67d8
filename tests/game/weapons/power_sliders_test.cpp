#include <gtest/gtest.h>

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

// The four sliders (0..5, not limited to whole numbers, so that a value between steps
// can reach the handlers), the weapon components they set, the level labels and the
// weapon switch, as a sandbox lays them out.
void buildSliders(Scene& s) {
    auto& gc = s.createObject("GameController").addComponent<game::gamecontroller>();
    auto& sc = gc.gameObject().addComponent<game::slider_controlers>();
    auto slider = [&](const char* name, void (game::slider_controlers::*handler)()) {
        GameObject& o = s.createObject(name);
        auto& sl = o.addComponent<Slider>();
        sl.maxValue = 5;
        sl.onValueChanged.add([h = Handle<game::slider_controlers>(&sc), handler](float) {
            if (h) (h.get()->*handler)();
        });
        o.setActive(false);
        return &sl;
    };
    auto label = [&](const char* name) { return &s.createObject(name).addComponent<Text>(); };

    sc.missile_UI_slider = slider("MissileSlider", &game::slider_controlers::missilesliderfunction);
    sc.granade_UI_slider = slider("GrenadeSlider", &game::slider_controlers::granadesliderfunction);
    sc.stone_UI_slider = slider("StoneSlider", &game::slider_controlers::STONE_sliderfunction);
    sc.explosion_UI_slider = slider("ExplosionSlider", &game::slider_controlers::EXPLOSION_sliderfunction);
    sc.missile_slider = &sc.missile_UI_slider->gameObject();
    sc.granade_slider = &sc.granade_UI_slider->gameObject();
    sc.stone_slider = &sc.stone_UI_slider->gameObject();
    sc.explosion_slider = &sc.explosion_UI_slider->gameObject();
    sc.missile_collision_script = &s.templates().createObject("Missile").addComponent<game::missile_collision>();
    sc.granade_explosion_script = &s.templates().createObject("Grenade").addComponent<game::granadaexplosion>();
    sc.stone_instantiate_script = &s.createObject("Stones").addComponent<game::stoneinstantiate>();
    auto& blasts = s.createObject("Blasts").addComponent<game::clickexplode>();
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
    for (Case c : {Case{1, 20, 2, 60, 4, 65, 75}, Case{4, 55, 3.5f, 90, 5.5f, 95, 98}, Case{5, 58, 4, 100, 6, 98, 103},
                   Case{0, 15, 1.5f, 50, 3, 55, 65}}) {
        const float v = static_cast<float>(c.step);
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
        for (const char* key :
             {"missile_slider_value", "granade_slider_value", "stone_slider_value", "explosion_slider_value"})
            EXPECT_EQ(w.prefs().getInt(key, -1), c.step) << key;
    }
}

TEST(PowerSliders, ValueBetweenStepsIsIgnored) {
    GameWorld w(buildSliders);
    w.frames(1);
    auto& sc = Sliders{w}.sc();
    sc.stone_UI_slider->setValue(2);
    sc.stone_UI_slider->setValue(3.5f);
    EXPECT_EQ(sc.stone_instantiate_script->minforce, 75);
    EXPECT_EQ(w.prefs().getInt("stone_slider_value", -1), 2);
}

}  // namespace
