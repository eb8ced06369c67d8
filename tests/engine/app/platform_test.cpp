/*
 * Checks what eng::installPlatform sets up on an engine: the services, the settings and the random
 * seed. Each engine gets its options at install time, and the tests then look services up by type.
 * One test compares two engines given the same seed; the other installs two engines from one
 * settings file to see whether the file or the option decides the ad mode.
 */
#include "engine/app/Platform.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/services/AdService.h"
#include "engine/services/Analytics.h"
#include "engine/services/Device.h"
#include "engine/services/LinkOpener.h"
#include "engine/services/Preferences.h"
#include "engine/services/Settings.h"

TEST(Platform, HeadlessEngineHasEveryService) {
    eng::Engine engine;
    engine.log().setEcho(false);
    eng::PlatformOptions o;
    o.seed = 7;
    eng::installPlatform(engine, o);
    EXPECT_NE(engine.system<eng::Preferences>(), nullptr);
    EXPECT_FALSE(engine.system<eng::Preferences>()->persistent());
    EXPECT_NE(engine.system<eng::Analytics>(), nullptr);
    EXPECT_NE(engine.system<eng::AdService>(), nullptr);
    EXPECT_NE(engine.system<eng::Device>(), nullptr);
    // Fatal, unlike the checks above, because the next line dereferences this pointer.
    ASSERT_NE(engine.system<eng::LinkOpener>(), nullptr);
    EXPECT_FALSE(engine.system<eng::LinkOpener>()->spawning()) << "headless never starts a browser";
    EXPECT_EQ(eng::settings(engine).primaryGameId, eng::Settings{}.primaryGameId);

    eng::Engine twin;
    twin.log().setEcho(false);
    eng::installPlatform(twin, o);
    // Both engines were installed with seed 7 and the test draws nothing before this, so their
    // first numbers must match.
    EXPECT_EQ(engine.random().next(), twin.random().next()) << "the seed decides the random numbers";
}

TEST(Platform, SettingsFileAndOverrides) {
    std::string path =
        (std::filesystem::temp_directory_path() / ("platform-settings-" + std::to_string(::getpid()) + ".cfg"))
            .string();
    std::ofstream(path) << "primaryGameId = 1000001\nadMode = nofill\n";
    {
        eng::Engine engine;
        engine.log().setEcho(false);
        eng::PlatformOptions o;
        o.settingsPath = path;
        eng::installPlatform(engine, o);
        EXPECT_EQ(eng::settings(engine).primaryGameId, "1000001");
        EXPECT_EQ(engine.system<eng::AdService>()->mode(), eng::AdMode::NoFill);
    }
    {
        eng::Engine engine;
        engine.log().setEcho(false);
        eng::PlatformOptions o;
        o.settingsPath = path;
        // The file still says nofill, so reading Fail back shows that a mode set in the options
        // wins over the file.
        o.adMode = eng::AdMode::Fail;
        eng::installPlatform(engine, o);
        EXPECT_EQ(engine.system<eng::AdService>()->mode(), eng::AdMode::Fail);
    }
    std::filesystem::remove(path);
}
