/*
 * Most of these tests follow the weapon choice through one controller: selecting a weapon
 * activates its launcher and check mark, hides the arm, stores the number and sends an event. At
 * scene start the controller selects the stored number again through the same steps and fills the
 * level labels, so the tests prepare the store first and then run one frame. The last three tests
 * cover small components that depend on the build index or on a slider: a scene label, a cannon
 * that hides itself in some levels, and a slider that stores the missile level.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/weapons/forceslider.h"
#include "game/weapons/gamecontroller.h"
#include "game/weapons/invisiblecannon.h"
#include "game/weapons/uicontroller.h"
#include "tests/game/GameWorld.h"
#include "tests/game/weapons/WeaponPieces.h"

using namespace eng;

namespace {

// The five launcher objects, check marks and labels of a sandbox scene, wired to one
// gamecontroller. Launchers are laid out all active, so that a switch that does nothing
// shows.
void buildSwitch(Scene& s) {
    // The names stand in the order of the stored weapon numbers, 0 to 4, as in kRows.
    const std::array<const char*, 5> launchers = {"missile", "explosionclick", "explosionPLASMAsmall",
                                                  "explosionclickBIG", "explosionPLASMA"};
    GameObject& weapons = s.createObject("Weapons");
    for (const char* name : launchers) s.createObject(name, &weapons);
    GameObject& ui = s.createObject("UI");
    // The helpers return pointers to components owned by the scene. The object names matter, as
    // Switch finds the marks and labels again under "UI/".
    auto image = [&](const char* name) {
        auto& i = s.createObject(name, &ui).addComponent<Image>();
        return &i;
    };
    auto text = [&](const char* name) { return &s.createObject(name, &ui).addComponent<Text>(); };
    GameObject& arm = s.createObject("Arm");

    auto& gc = s.createObject("GameController").addComponent<game::gamecontroller>();
    gc.missile = s.findPath("Weapons/missile");
    gc.explosionclick = s.findPath("Weapons/explosionclick");
    gc.explosionPLASMAsmall = s.findPath("Weapons/explosionPLASMAsmall");
    gc.explosionclickBIG = s.findPath("Weapons/explosionclickBIG");
    gc.explosionPLASMA = s.findPath("Weapons/explosionPLASMA");
    gc.missilecheck = image("missilecheck");
    gc.granadecheck = image("granadecheck");
    gc.stonecheck = image("stonecheck");
    gc.explosioncheck = image("explosioncheck");
    gc.plasmacheck = image("plasmacheck");
    gc.arm = &arm;
    gc.missile_level_text = text("missile_level");
    gc.granade_level_text = text("granade_level");
    gc.stone_level_text = text("stone_level");
    gc.explosion_level_text = text("explosion_level");
}

struct Switch {
    // Only a reference is held, so a Switch must not outlive its world.
    GameWorld& w;
    // After a switch four of the five launchers are inactive, so this relies on findPath finding
    // inactive objects too.
    bool live(const char* launcher) { return w.scene().findPath(std::string("Weapons/") + launcher)->activeSelf(); }
    bool checked(const char* mark) {
        return w.scene().findPath(std::string("UI/") + mark)->getComponent<Image>()->enabled();
    }
    std::string label(const char* name) {
        return w.scene().findPath(std::string("UI/") + name)->getComponent<Text>()->text;
    }
    game::gamecontroller& gc() { return w.find<game::gamecontroller>(); }
};

struct Row {
    int number;
    const char* launcher;
    const char* check;
    const char* event;
};
// The launcher names do not tell which weapon they serve: explosionPLASMAsmall is the stone,
// number 2, and explosionPLASMA the ragdoll, number 4. The event names are compared letter by
// letter, so their spelling has to stay as it is.
constexpr std::array<Row, 5> kRows{{
    {0, "missile", "missilecheck", "missileused"},
    {1, "explosionclick", "granadecheck", "granadaused"},
    {2, "explosionPLASMAsmall", "stonecheck", "stoneused"},
    {3, "explosionclickBIG", "explosioncheck", "explosionused"},
    {4, "explosionPLASMA", "plasmacheck", "ragdollused"},
}};

TEST(WeaponSwitch, FreshStoreOpensWithTheMissileAtLevelOne) {
    GameWorld w(buildSwitch);
    w.frames(1);
    Switch sw{w};
    for (const Row& r : kRows) {
        EXPECT_EQ(sw.live(r.launcher), r.number == 0) << r.launcher;
        EXPECT_EQ(sw.checked(r.check), r.number == 0) << r.check;
    }
    EXPECT_EQ(w.analytics().count("missileused"), 1u);
    // One event in total means that the start selects the missile once and does not pass through
    // the other weapons.
    EXPECT_EQ(w.analytics().events().size(), 1u);
    // Reading with the default -1 tells a 0 that was really written from a key that is missing.
    EXPECT_EQ(w.prefs().getInt("weapon_number", -1), 0);
    for (const char* l : {"missile_level", "granade_level", "stone_level", "explosion_level"})
        EXPECT_EQ(sw.label(l), "Level 1") << l;
}

TEST(WeaponSwitch, StoredChoiceIsReselectedAtSceneStart) {
    for (const Row& r : kRows) {
        GameWorld w(buildSwitch, -1, {}, [&](GameWorld& ww) { ww.prefs().setInt("weapon_number", r.number); });
        w.frames(1);
        Switch sw{w};
        for (const Row& other : kRows) {
            EXPECT_EQ(sw.live(other.launcher), other.number == r.number) << r.number << " " << other.launcher;
            EXPECT_EQ(sw.checked(other.check), other.number == r.number) << r.number << " " << other.check;
        }
        // ASSERT ends the test on a null pointer before the lines below can dereference it.
        ASSERT_NE(w.analytics().last(), nullptr);
        EXPECT_EQ(w.analytics().last()->name, r.event);
        EXPECT_EQ(w.analytics().last()->key, r.event);
        EXPECT_EQ(w.analytics().last()->value, 0);
    }
}

TEST(WeaponSwitch, StoredNumberOutsideTheFiveLeavesTheLayout) {
    for (int bad : {-1, 5, 42}) {
        GameWorld w(buildSwitch, -1, {}, [&](GameWorld& ww) {
            // The number is stored before the start, which must then select nothing: all the
            // launchers stay active as laid out, no event is sent and the stored number is not
            // corrected.
            ww.prefs().setInt("weapon_number", bad);
            ww.prefs().setInt("stone_level", 9);  // shown as stored, not corrected
        });
        w.frames(1);
        Switch sw{w};
        for (const Row& r : kRows) EXPECT_TRUE(sw.live(r.launcher)) << bad << " " << r.launcher;
        EXPECT_TRUE(w.analytics().events().empty()) << bad;
        EXPECT_EQ(w.prefs().getInt("weapon_number", 0), bad);
        EXPECT_EQ(sw.label("stone_level"), "Level 9");
        EXPECT_EQ(sw.label("missile_level"), "Level 1");
    }
}

TEST(WeaponSwitch, EverySelectionStoresSendsAndHidesTheArm) {
    GameWorld w(buildSwitch);
    w.frames(1);
    Switch sw{w};
    GameObject* arm = w.scene().findPath("Arm");
    // The start has already selected the missile and sent its event; clearing leaves only what the
    // calls below send.
    w.analytics().clear();
    sw.gc().changetoSTONE();
    EXPECT_FALSE(arm->activeSelf());
    // The arm is shown again by hand, otherwise the second call would have nothing to hide and the
    // check would prove nothing.
    arm->setActive(true);
    sw.gc().changetoSTONE();  // the same weapon again still counts
    EXPECT_FALSE(arm->activeSelf());
    EXPECT_EQ(w.analytics().count("stoneused"), 2u);
    EXPECT_EQ(w.prefs().getInt("weapon_number", -1), 2);
    EXPECT_TRUE(sw.live("explosionPLASMAsmall"));
    EXPECT_FALSE(sw.live("missile"));

    sw.gc().changetoRAGDOLL();
    EXPECT_EQ(w.prefs().getInt("weapon_number", -1), 4);
    EXPECT_EQ(w.analytics().last()->name, "ragdollused");
    EXPECT_TRUE(sw.checked("plasmacheck"));
    EXPECT_FALSE(sw.checked("stonecheck"));
}

TEST(WeaponSwitch, MissingReferencesSkipTheirSteps) {
    // No launcher, mark, label or arm is assigned, so both the start and the selection run with
    // every reference empty. Storing and sending must still happen.
    GameWorld w([](Scene& s) { s.createObject("GameController").addComponent<game::gamecontroller>(); });
    w.frames(1);
    auto& gc = w.find<game::gamecontroller>();
    gc.changegranada();
    EXPECT_EQ(w.prefs().getInt("weapon_number", -1), 1);
    EXPECT_EQ(w.analytics().last()->name, "granadaused");
}

TEST(WeaponSwitch, ChoiceAndLevelsSurviveARestartOfTheGame) {
    // A file of this run's own: other test runs on the machine use the temp folder too.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("weapons_switch_prefs_" + std::to_string(::getpid()) + ".sqlite"))
            .string();
    // A file left by an earlier run with the same process id would bring its own choice into the
    // first world.
    std::filesystem::remove(path);
    PlatformOptions options;
    options.prefsPath = path;
    {
        // Each world lives in its own block, so the first is destroyed before the second opens the
        // same file, as in a real restart.
        GameWorld w(buildSwitch, -1, options);
        w.frames(1);
        w.find<game::gamecontroller>().changeexplosionto();
        w.prefs().setInt("granade_level", 3);
    }
    {
        GameWorld w(buildSwitch, -1, options);
        w.frames(1);
        Switch sw{w};
        EXPECT_TRUE(sw.live("explosionclickBIG"));
        EXPECT_FALSE(sw.live("missile"));
        EXPECT_EQ(sw.label("granade_level"), "Level 3");
        // The single event comes from the second world's start selecting the stored weapon 3
        // again; the one from the first world is not carried over.
        EXPECT_EQ(w.analytics().count("explosionused"), 1u);
    }
    // The checks above are EXPECTs, which do not leave the test when they fail, so the file is
    // removed in that case too.
    std::filesystem::remove(path);
}

TEST(SceneLabel, ShowsTheBuildIndex) {
    GameWorld w(
        [](Scene& s) {
            GameObject& o = s.createObject("Label");
            auto& t = o.addComponent<Text>();
            o.addComponent<game::uicontroller>().scenetext = &t;
        },
        7);
    w.frames(1);
    EXPECT_EQ(w.find<Text>().text, "Level 7");
}

TEST(InvisibleCannon, LeavesOddPlayLevelsOnly) {
    struct Case {
        int index;
        bool stays;
    };
    // Being odd is not enough: 5, 7 and 23 lose the cannon, while 3 and 25 are odd as well but lie
    // outside the range and keep it.
    for (Case c : {Case{5, false}, Case{7, false}, Case{23, false}, Case{6, true}, Case{3, true}, Case{25, true},
                   Case{4, true}}) {
        GameWorld w([](Scene& s) { s.createObject("Cannon").addComponent<game::invisiblecannon>(); }, c.index);
        w.frames(1);
        GameObject* cannon = w.scene().findPath("Cannon");
        EXPECT_EQ(cannon->activeSelf(), c.stays) << c.index;
        // The scene does not assign this field; the component sets it to its own object.
        EXPECT_EQ(w.find<game::invisiblecannon>().cannon.get(), cannon);
    }
}

TEST(ForceSlider, StoresTheMissileLevelRoundedHalfToEven) {
    GameWorld w([](Scene& s) {
        GameObject& o = s.createObject("Force");
        auto& slider = o.addComponent<Slider>();
        slider.maxValue = 5;
        auto& f = o.addComponent<game::forceslider>();
        // The listener holds a Handle and tests it before the call, so a slider change after the
        // component is gone does nothing.
        slider.onValueChanged.add([h = Handle<game::forceslider>(&f)](float) {
            if (h) h->movesliderforce();
        });
    });
    w.frames(1);
    auto& slider = w.find<Slider>();
    struct Case {
        float value;
        int stored;
    };
    // The two halves show the rule: 2.5 goes down to 2 and 3.5 up to 4, each to the even
    // neighbour, where plain rounding up would store 3 for 2.5.
    for (Case c : {Case{2.5f, 2}, Case{3.5f, 4}, Case{4.4f, 4}, Case{0.6f, 1}}) {
        slider.setValue(c.value);
        // No frame runs in between, so setValue has to call the listener at once for the new level
        // to be stored here.
        EXPECT_EQ(w.prefs().getInt("missile_level", -1), c.stored) << c.value;
    }
}

}  // namespace
