// A headless frame of the last wave, the most crowded one: twenty walking enemies, come in
// one after another from ahead, closing in on the player, each steered by the navigation crowd and casting its
// sight ray every frame. The game over is kept from firing (the touch detector off, the
// player untagged for the sight rays) so the crowd keeps pressing round the player
// instead of freezing the game at the first touch; the wave
// timer is held so the wave never ends. Median frame time over the repetitions.
#include <benchmark/benchmark.h>

#include "content/Content.h"
#include "content/levels/Waves.h"
#include "engine/app/Platform.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/levels/collisiongameover.h"
#include "game/levels/timer.h"
#include "game/shooter/EnemyHealth.h"

namespace {

class CrowdedWave {
public:
    CrowdedWave() {
        engine.log().setEcho(false);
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
};

void BM_CrowdedWaveFrame(benchmark::State& state) {
    CrowdedWave wave;
    for (auto _ : state) wave.frame();
    int living = 0;
    for (auto* e : wave.engine.scene().findComponents<game::EnemyHealth>())
        if (!e->isdead) ++living;
    state.counters["enemies"] = living;
}
BENCHMARK(BM_CrowdedWaveFrame)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
