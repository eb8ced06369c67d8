/*
 * Builds the set of systems a game runs on. installPlatform seeds the random numbers, then
 * installs simulation, services, audio, animation and UI; the order of the calls sets the frame
 * order, so moving a line changes behaviour.
 */
#include "engine/app/Platform.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/services/AdService.h"
#include "engine/services/Analytics.h"
#include "engine/services/Device.h"
#include "engine/services/LinkOpener.h"
#include "engine/services/Preferences.h"
#include "engine/services/Settings.h"
#include "engine/ui/AdOverlay.h"
#include "engine/ui/UiSystem.h"

namespace eng {

namespace {

void installServices(Engine& engine, const PlatformOptions& o) {
    Settings values = o.settingsPath.empty() ? Settings{} : loadSettings(o.settingsPath, &engine.log());
    // The override goes into `values` before anything is installed, so GameSettings and AdService
    // get the same ad mode.
    if (o.adMode) values.adMode = *o.adMode;
    GameSettings::install(engine, values);
    Preferences::install(engine, o.prefsPath);
    Analytics::install(engine, o.analyticsPath);
    AdService::install(engine, values.adMode);
    LinkOpener::install(engine, o.openLinks);
    Device::install(engine);
}

}  // namespace

// One line per system, in the order their frame hooks run.
void installPlatform(Engine& engine, const PlatformOptions& options) {
    engine.random().setSeed(options.seed);
    PhysicsWorld::install(engine);
    NavigationSystem::install(engine);
    installServices(engine, options);
    AudioSystem::install(engine, AudioOptions{options.windowed ? AudioBackendKind::OpenAL : AudioBackendKind::Silent});
    // Added only when the engine has none yet, so an animation system installed earlier is kept.
    if (!engine.system<AnimationSystem>()) engine.addSystem<AnimationSystem>();
    UiSystem::install(engine);
    if (options.windowed) AdOverlay::install(engine);
}

}  // namespace eng
