// The settings screen: what its sliders show when it opens, what moving them stores and
// applies, that the choice outlives a restart of the game, and the hint text by language.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "content/menus/MenuScenes.h"
#include "engine/services/Device.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/menus/SliderReadout.h"
#include "game/menus/language.h"
#include "game/menus/setvolumemanager.h"
#include "game/menus/volumesetscript.h"
#include "game/player/KVFPSControllerFree.h"
#include "tests/game/menus/MenuWorld.h"

namespace {

using content::menus::kOptionsScene;

// Each test builds its own headless MenuWorld and drives the settings scene through the sliders of
// volumesetscript. It then reads the result back from the preferences, the engine's master volume
// or the walker of a sandbox scene. Preferences are the link between scenes and between runs: the
// settings screen writes them, and a scene loaded later picks them up when it starts. The sandbox
// named here supplies that walker, whose movespeed and rotatespeed are what the two sensitivity
// sliders set.
constexpr const char* kSandbox = "Scene10soldierkitchen";

TEST(Settings, OnAFreshStoreTheSlidersShowWhatThePlayerUsesAndOpeningWritesNothing) {
    MenuWorld sandbox(kSandbox);
    // The walker belongs to this world, so the sandbox has to stay alive until the comparisons
    // below. Comparing with its live fields instead of literals makes the test fail if the
    // screen's defaults and the walker's drift apart.
    const auto& walker = sandbox.find<game::KVFPSControllerFree>();

    MenuWorld world(kOptionsScene);
    world.frames(10);
    auto& settings = world.find<game::volumesetscript>();
    EXPECT_FLOAT_EQ(settings.slidervolume->value(), 1);
    EXPECT_FLOAT_EQ(settings.moveslidersensitivity->value(), walker.movespeed);
    EXPECT_FLOAT_EQ(settings.aimslidersensitivity->value(), walker.rotatespeed);
    // Asking hasKey is stricter than reading a value, because a default written back on opening
    // would look the same as no entry at all.
    for (const char* key : {"volume", "movespeed", "rotatespeed"}) EXPECT_FALSE(world.prefs().hasKey(key)) << key;
    EXPECT_EQ(world.scene().find("Volume")->transform().find("Value")->getComponent<eng::Text>()->text, "100%");
}

// No frame runs between moving a slider and the checks, so storing and applying must both happen
// inside the slider's own change callback. The fallback of -1 is a value no slider is given here,
// which makes a missing key fail instead of passing as a default.
TEST(Settings, EachSliderStoresAndAppliesItsValueAtOnce) {
    MenuWorld world(kOptionsScene);
    auto& settings = world.find<game::volumesetscript>();
    settings.slidervolume->setValue(0.25f);
    EXPECT_FLOAT_EQ(world.masterVolume(), 0.25f);
    EXPECT_FLOAT_EQ(world.prefs().getFloat("volume", -1), 0.25f);
    settings.moveslidersensitivity->setValue(9);
    EXPECT_FLOAT_EQ(world.prefs().getFloat("movespeed", -1), 9);
    settings.aimslidersensitivity->setValue(3.5f);
    EXPECT_FLOAT_EQ(world.prefs().getFloat("rotatespeed", -1), 3.5f);
}

TEST(Settings, AMutedGameStartsMutedInTheNextScene) {
    MenuWorld world(kOptionsScene);
    // Zero is the awkward value to keep: code that took a stored 0 for "nothing stored" would fall
    // back to the full volume of 1.
    world.find<game::volumesetscript>().slidervolume->setValue(0);
    world.press("Back");
    world.frames(1);
    EXPECT_EQ(world.sceneName(), game::catalogue::kStartMenu);
    // The master volume belongs to the engine and would carry over into the next scene by itself.
    // Raising it to 1 first means that the 0 read at the end can only come from the sandbox
    // applying the stored choice.
    world.engine.system<eng::AudioSystem>()->setMasterVolume(1);
    world.engine.loadSceneNow(kSandbox);
    world.frames(1);
    EXPECT_FLOAT_EQ(world.masterVolume(), 0);
}

TEST(Settings, TheChoicesAreKeptAfterARestartOfTheGame) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // store.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("menus_settings_test_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    eng::PlatformOptions options;
    options.prefsPath = (dir / "prefs.sqlite").string();
    {
        // The inner scope destroys the first world before the second opens the same file, which is
        // what stands in for a restart.
        MenuWorld first(kOptionsScene, options);
        auto& settings = first.find<game::volumesetscript>();
        settings.slidervolume->setValue(0.6f);
        settings.moveslidersensitivity->setValue(25);
        settings.aimslidersensitivity->setValue(8);
        first.frames(2);  // the frame's writes are committed at its end
    }
    MenuWorld again(kOptionsScene, options);
    auto& settings = again.find<game::volumesetscript>();
    EXPECT_FLOAT_EQ(settings.slidervolume->value(), 0.6f);
    EXPECT_FLOAT_EQ(settings.moveslidersensitivity->value(), 25);
    EXPECT_FLOAT_EQ(settings.aimslidersensitivity->value(), 8);
    // The slider showing 0.6 is not enough; opening the screen must also hand the stored volume to
    // the new engine.
    EXPECT_FLOAT_EQ(again.masterVolume(), 0.6f);

    again.engine.loadSceneNow(kSandbox);
    again.frames(2);
    const auto& walker = again.find<game::KVFPSControllerFree>();
    EXPECT_FLOAT_EQ(walker.movespeed, 25);
    EXPECT_FLOAT_EQ(walker.rotatespeed, 8);
    std::filesystem::remove_all(dir);
}

TEST(Settings, AMissingSliderStopsTheRestOfTheOpening) {
    MenuWorld world(kOptionsScene);
    world.prefs().setFloat("rotatespeed", 2);
    auto& settings = world.find<game::volumesetscript>();
    settings.moveslidersensitivity = {};
    // Setting 7 without notifying keeps the slider's listener from storing it over the 2 written
    // above. If start() went on past the empty move slider, it would put the stored 2 here, so a 7
    // that survives shows that it stopped.
    settings.aimslidersensitivity->setValueWithoutNotify(7);
    settings.start();
    EXPECT_FLOAT_EQ(settings.aimslidersensitivity->value(), 7);
}

TEST(Settings, TheHintFollowsTheSystemLanguage) {
    struct Case {
        eng::Language language;
        const char* text;
        const char* log;
    };
    // Italian and English expect the same hint, so for those two only the log line tells which
    // language was picked.
    const Case cases[] = {
        {eng::Language::Finnish, "Vain headshots count", "This system is in Finnish"},
        {eng::Language::Italian, "Only headshots count", "This system is in Italian"},
        {eng::Language::German, "nur Kopfschüsse zählen", "This system is in German"},
        {eng::Language::ChineseTraditional, "只有爆頭數", "This system is in ChineseTraditional"},
        {eng::Language::English, "Only headshots count", "This system is in English"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.log);
        // The world opens on another scene so that the language override is in place before the
        // settings scene starts. Clearing the log in between means a matching line must come from
        // that load.
        MenuWorld world(game::catalogue::kStartMenu);
        eng::device(world.engine).setLanguageOverride(c.language);
        world.engine.log().clear();
        world.engine.loadSceneNow(kOptionsScene);
        world.frames(1);
        EXPECT_EQ(world.find<game::language>().Victory->text, c.text);
        bool logged = false;
        for (const auto& line : world.engine.log().lines()) logged = logged || line.text == c.log;
        EXPECT_TRUE(logged);
    }
}

TEST(Settings, ReadoutsRoundHalvesToEven) {
    // The first two cases only settle the rule together: rounding halves up would turn 2.5 into 3,
    // and cutting off the fraction would turn 3.5 into 3. All three inputs are exact in binary, so
    // no float error decides the result.
    EXPECT_EQ(game::SliderReadout::format(2.5f, 1, ""), "2");
    EXPECT_EQ(game::SliderReadout::format(3.5f, 1, ""), "4");
    EXPECT_EQ(game::SliderReadout::format(0.25f, 100, "%"), "25%");
}

}  // namespace
