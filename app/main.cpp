// The game: parses the options, sets up the engine with every system and scene, then
// runs windowed, or headless with --headless or --script.
#include <filesystem>
#include <iostream>
#include <memory>

#include "content/Content.h"
#include "content/sounds/Sounds.h"
#include "engine/app/CommandLine.h"
#include "engine/app/Console.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/app/Platform.h"
#include "engine/core/Engine.h"
#include "engine/services/Analytics.h"
#include "engine/services/DataFolder.h"
#include "engine/ui/ConsoleBox.h"
#include "engine/ui/UiSystem.h"
#include "engine/window/Window.h"
#include "engine/window/WindowedRunner.h"
#include "game/SavedKeys.h"

int main(int argc, char** argv) {
    eng::CommandLine cl;
    std::string error;
    if (!eng::parseCommandLine(argc, argv, cl, error)) {
        std::cerr << error << "\n";
        return 2;
    }
    if (cl.help) {
        std::cout << eng::commandLineHelp("ragdollsandbox");
        return 0;
    }
    const bool windowed = !cl.headless;

    eng::EngineConfig config;
    config.seed = cl.seed;
    if (windowed) {
        config.screenWidth = cl.width;
        config.screenHeight = cl.height;
    }
    eng::Engine engine(config);

    eng::PlatformOptions platform;
    platform.seed = cl.seed;
    platform.windowed = windowed;
    platform.prefsPath = cl.prefsPath;  // empty: the user's data folder
    // Without --settings, the settings file in the user's data folder, when there is one.
    platform.settingsPath = cl.settingsPath;
    if (platform.settingsPath.empty()) {
        std::string beside = eng::userDataFolder() + "settings.cfg";
        if (std::filesystem::exists(beside)) platform.settingsPath = beside;
    }
    // A player's session keeps its analytics log; a scripted one keeps it in memory.
    platform.analyticsPath = cl.scriptPath.empty() ? eng::Analytics::defaultPath() : std::string();
    platform.openLinks = windowed;
    eng::installPlatform(engine, platform);
    game::declareSavedKeys(engine);

    content::registerScenes(engine);
    engine.setBuildOrder(cl.build == "waves" ? content::wavesBuildOrder() : content::mainBuildOrder());

    const std::string first = cl.scene.empty() ? content::openingScene(engine) : cl.scene;
    if (!windowed) {
        eng::HeadlessOptions h;
        h.scene = first;
        h.scriptPath = cl.scriptPath;
        h.frames = cl.frames;
        return eng::runHeadless(engine, h, std::cout, std::cerr);
    }
    // Every sound is made once at start-up rather than at its first play.
    content::sounds::preloadAll();
    if (!engine.loadSceneNow(first)) {
        std::cerr << "unknown scene \"" << first << "\"\n";
        return 2;
    }
    eng::WindowOptions w;
    w.width = cl.width;
    w.height = cl.height;
    w.fullscreen = cl.fullscreen;
    w.screenshotPath = cl.screenshotPath;
    w.frames = cl.frames;
    if (!cl.screenshotPath.empty()) w.fixedDelta = 1.0f / 60.0f;

    // The canvas, the immediate GUI and the console box draw over the 3D view once the
    // window's GL context exists; the console key opens the box.
    eng::UiSystem* ui = engine.system<eng::UiSystem>();
    eng::Console console(engine);
    std::unique_ptr<eng::ConsoleBox> box;
    if (ui) {
        box = std::make_unique<eng::ConsoleBox>(
            *ui, [&](std::string_view line, std::string& out) { return console.execute(line, out); });
        w.onOpen = [&](eng::Window& win) {
            ui->attachGl();
            win.setConsoleListener([&](bool open) { box->setOpen(open); });
        };
        w.afterFrame = [&](eng::Window&) { box->runPending(); };
        w.onClose = [&] { ui->detachGl(); };
    }
    return eng::runWindowed(engine, w);
}
