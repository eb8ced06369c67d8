#include "engine/app/Platform.h"

#include "engine/core/Engine.h"
#include "engine/services/AdService.h"
#include "engine/services/Analytics.h"
#include "engine/services/Device.h"
#include "engine/services/LinkOpener.h"
#include "engine/services/Preferences.h"
#include "engine/services/Settings.h"

// Each system's library is linked when it exists (engine/app/CMakeLists.txt); the
// SANDBOX_HAS_* definitions say which ones are.
#ifdef SANDBOX_HAS_PHYSICS
#include "engine/physics/PhysicsWorld.h"
#endif
#ifdef SANDBOX_HAS_AUDIO
#include "engine/audio/AudioSystem.h"
#endif
#ifdef SANDBOX_HAS_ANIM
#include "engine/anim/AnimationSystem.h"
#endif
#ifdef SANDBOX_HAS_UI
#include "engine/ui/AdOverlay.h"
#include "engine/ui/UiSystem.h"
#endif

namespace eng {

namespace {

void installServices(Engine& engine, const PlatformOptions& o) {
    Settings values = o.settingsPath.empty() ? Settings{} : loadSettings(o.settingsPath, &engine.log());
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
#ifdef SANDBOX_HAS_PHYSICS
    PhysicsWorld::install(engine);
#endif
    installServices(engine, options);
#ifdef SANDBOX_HAS_AUDIO
    AudioSystem::install(engine, AudioOptions{options.windowed ? AudioBackendKind::OpenAL : AudioBackendKind::Silent});
#endif
#ifdef SANDBOX_HAS_ANIM
    if (!engine.system<AnimationSystem>()) engine.addSystem<AnimationSystem>();
#endif
#ifdef SANDBOX_HAS_UI
    UiSystem::install(engine);
    if (options.windowed) AdOverlay::install(engine);
#endif
}

}  // namespace eng
