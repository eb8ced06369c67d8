#include "content/levels/Waves.h"

#include <algorithm>

#include "content/Content.h"
#include "engine/core/Engine.h"

namespace content::levels {

WaveDesign waveDesign(int wave) {
    const int n = std::clamp(wave, 1, kWaveCount) - 1;
    constexpr int kSteps = kWaveCount - 1;
    const float t = static_cast<float>(n) / kSteps;
    WaveDesign d;
    d.enemies = std::min(2 + n / 2, 20);
    d.speed = 2 + (n * 6) / kSteps;
    d.acceleration = 6 + (n * 8) / kSteps;
    // Faster waves start further off, so the player always has a few seconds to act.
    d.spawnRadius = 16 + 4 * t;
    d.spread = 15 + 30 * t;
    d.interval = 3 - 2.2f * t;
    return d;
}

void startWaves(eng::Engine& engine, int buildIndex) {
    engine.visitBuildOrder(wavesBuildOrder());
    engine.loadScene(std::clamp(buildIndex, kFirstWaveIndex, kFirstWaveIndex + kWaveCount - 1));
}

}  // namespace content::levels
