#include "app/Game.h"

#include <filesystem>
#include <ostream>

#include "content/Content.h"
#include "content/sounds/Sounds.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/app/Platform.h"
#include "engine/services/Analytics.h"
#include "engine/services/DataFolder.h"
#include "engine/ui/ConsoleBox.h"
#include "engine/ui/UiSystem.h"
#include "engine/window/Window.h"
#include "engine/window/WindowedRunner.h"
#include "game/SavedKeys.h"

namespace app {

namespace {

eng::EngineConfig configOf(const eng::CommandLine& cl) {
    eng::EngineConfig config;
    config.seed = cl.seed;
    if (!cl.headless) {
        config.screenWidth = cl.width;
        config.screenHeight = cl.height;
    }
    return config;
}

}  // namespace

Game::Game(const eng::CommandLine& options) : options_(options), engine_(configOf(options)), console_(engine_) {
    const bool windowed = !options_.headless;
    eng::PlatformOptions platform;
    platform.seed = options_.seed;
    platform.windowed = windowed;
    platform.prefsPath = options_.prefsPath;  // empty: the user's data folder
    // Without --settings, the settings file in the user's data folder, when there is one.
    platform.settingsPath = options_.settingsPath;
    if (platform.settingsPath.empty()) {
        std::string beside = eng::userDataFolder() + "settings.cfg";
        if (std::filesystem::exists(beside)) platform.settingsPath = beside;
    }
    // A player's session keeps its analytics log; a scripted one keeps it in memory.
    platform.analyticsPath = options_.scriptPath.empty() ? eng::Analytics::defaultPath() : std::string();
    platform.openLinks = windowed;
    eng::installPlatform(engine_, platform);
    game::declareSavedKeys(engine_);

    content::registerScenes(engine_);
    engine_.setBuildOrder(options_.build == "waves" ? content::wavesBuildOrder() : content::mainBuildOrder());
    first_ = options_.scene.empty() ? content::openingScene(engine_) : options_.scene;
}

Game::~Game() = default;

int Game::runHeadless(std::ostream& out, std::ostream& err) {
    eng::HeadlessOptions h;
    h.scene = first_;
    h.scriptPath = options_.scriptPath;
    h.frames = options_.frames;
    return eng::runHeadless(engine_, h, out, err);
}

int Game::openWindow(std::ostream& err) {
    // Every sound is made once at start-up rather than at its first play.
    content::sounds::preloadAll();
    if (!engine_.loadSceneNow(first_)) {
        err << "unknown scene \"" << first_ << "\"\n";
        return 2;
    }
    eng::WindowOptions w;
    w.width = options_.width;
    w.height = options_.height;
    w.fullscreen = options_.fullscreen;
    w.screenshotPath = options_.screenshotPath;
    w.frames = options_.frames;
    if (!options_.screenshotPath.empty()) w.fixedDelta = 1.0f / 60.0f;

    // The canvas, the immediate GUI and the console box draw over the 3D view once the
    // window's GL context exists; the console key opens the box.
    if (eng::UiSystem* ui = engine_.system<eng::UiSystem>()) {
        box_ = std::make_unique<eng::ConsoleBox>(
            *ui, [this](std::string_view line, std::string& out) { return console_.execute(line, out); });
        w.onOpen = [this, ui](eng::Window& win) {
            ui->attachGl();
            win.setConsoleListener([this](bool open) { box_->setOpen(open); });
        };
        w.afterFrame = [this](eng::Window&) { box_->runPending(); };
        w.onClose = [ui] { ui->detachGl(); };
    }
    loop_ = std::make_unique<eng::WindowedLoop>(engine_, std::move(w));
    if (loop_->ok()) return 0;
    err << "the window did not open (see the log)\n";
    return 1;
}

bool Game::step() { return loop_ && loop_->step(); }

int Game::result() const { return loop_ ? loop_->result() : 1; }

}  // namespace app
