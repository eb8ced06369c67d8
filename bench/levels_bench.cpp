// A headless frame of the last wave, the most crowded one: twenty walking enemies, come in
// one after another from ahead, closing in on the player, each steered by the navigation crowd and casting its
// sight ray every frame. The game over is kept from firing (the touch detector off, the
// player untagged for the sight rays) so the crowd keeps pressing round the player
// instead of freezing the game at the first touch; the wave
// timer is held so the wave never ends. Median frame time over the repetitions, and the
// shares of the frame spent in the physics step, the navigation crowd, the animation and
// everything else (frame_work_share: the game's components, the UI, the sound).
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/SystemClocks.h"
#include "content/Content.h"
#include "content/levels/Waves.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/app/Platform.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/levels/collisiongameover.h"
#include "game/levels/timer.h"
#include "game/shooter/EnemyHealth.h"

namespace {

class CrowdedWave {
public:
    CrowdedWave() {
        engine.log().setEcho(false);
        using Hook = bench::SystemClocks::Hook;
        clocks_.around(Hook::FixedStep, physicsSeconds, [this] { eng::PhysicsWorld::install(engine); });
        clocks_.around(Hook::Animate, navigationSeconds, [this] { eng::NavigationSystem::install(engine); });
        clocks_.around(Hook::Animate, animationSeconds, [this] { engine.addSystem<eng::AnimationSystem>(); });
        eng::installPlatform(engine);
        content::registerScenes(engine);
        engine.setBuildOrder(content::wavesBuildOrder());
        engine.loadSceneNow("wave 40");
        engine.frame(kFrame);
        eng::Scene& s = engine.scene();
        for (auto* c : s.findComponents<game::collisiongameover>(true)) c->setEnabled(false);
        // The sight rays keep looking, but find no "Player" to end the wave on.
        if (eng::GameObject* player = s.findWithTag("Player")) player->setTag("Untagged");
        clock = s.findComponent<game::timer>(true);
        // Long enough for all of them to come in, walk up and crowd round the player.
        for (int i = 0; i < 24 * 60; ++i) frame();
    }
    void frame() {
        clock->timeLeft = 30;  // the wave never ends while it is measured
        engine.frame(kFrame);
    }

    static constexpr float kFrame = 1 / 60.f;
    eng::Engine engine;
    game::timer* clock = nullptr;
    double physicsSeconds = 0, navigationSeconds = 0, animationSeconds = 0;

private:
    bench::SystemClocks clocks_{engine};
};

void BM_CrowdedWaveFrame(benchmark::State& state) {
    CrowdedWave wave;
    wave.physicsSeconds = wave.navigationSeconds = wave.animationSeconds = 0;
    double total = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        wave.frame();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    if (total > 0) {
        state.counters["physics_share"] = wave.physicsSeconds / total;
        state.counters["navigation_share"] = wave.navigationSeconds / total;
        state.counters["animation_share"] = wave.animationSeconds / total;
        state.counters["frame_work_share"] =
            1 - (wave.physicsSeconds + wave.navigationSeconds + wave.animationSeconds) / total;
    }
    int living = 0;
    for (auto* e : wave.engine.scene().findComponents<game::EnemyHealth>())
        if (!e->isdead) ++living;
    state.counters["enemies"] = living;
}
BENCHMARK(BM_CrowdedWaveFrame)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
