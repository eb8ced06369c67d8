#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/services/AdTypes.h"

namespace eng {

class Engine;

struct PlatformOptions {
    // The preferences file; ":memory:" for a fresh store that is not kept, empty for the
    // default file in the user's data folder.
    std::string prefsPath = ":memory:";
    uint64_t seed = 1;
    bool windowed = false;
    // The analytics log; empty keeps events in memory only.
    std::string analyticsPath;
    // The settings file; empty uses the defaults.
    std::string settingsPath;
    // Start the desktop's opener for links; off records and logs them only.
    bool openLinks = false;
    // Overrides the settings' ad answer (tests); unset keeps the settings' one.
    std::optional<AdMode> adMode;
};

// Adds every system a game needs, in frame order (physics, navigation, services, audio,
// animation, UI, as they exist), and seeds the engine's random numbers. Particle systems
// need no system: each is a component that simulates in its own update. Headless unless
// `windowed`; the windowed runner adds the window and the renderer itself. Call once,
// before the first scene loads.
void installPlatform(Engine& engine, const PlatformOptions& options = {});

}  // namespace eng
