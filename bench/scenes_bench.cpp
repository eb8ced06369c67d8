// Loading the scenes of the main build order: each scene built, started and drawn for
// one headless frame, one after the other. Counters: the median and the worst load time
// over the scenes, which scene was worst, and the heap in use after a full pass through
// every scene and back to the main menu, against the same after the pass before it
// (what builds up from pass to pass would be something an earlier scene left behind;
// the first pass also fills the shared caches of sounds and meshes).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/app/Platform.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneRegistry.h"

namespace {

std::vector<std::string> builtScenesOfTheMainBuild(eng::Engine& engine) {
    std::vector<std::string> out;
    for (const std::string& name : engine.buildOrder().scenes)
        if (!name.empty() && engine.scenes().find(name)) out.push_back(name);
    return out;
}

double loadMs(eng::Engine& engine, const std::string& name) {
    const auto t0 = std::chrono::steady_clock::now();
    engine.loadSceneNow(name);
    engine.frame(1 / 60.f);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void BM_LoadEverySceneOfTheMainBuild(benchmark::State& state) {
    eng::Engine engine;
    engine.log().setEcho(false);
    eng::installPlatform(engine);
    content::registerScenes(engine);
    engine.setBuildOrder(content::mainBuildOrder());
    const std::vector<std::string> scenes = builtScenesOfTheMainBuild(engine);
    const std::string home = engine.buildOrder().scenes.front();

    std::vector<double> times;
    std::string worstScene;
    size_t heapAfterPass = 0, heapAfterPreviousPass = 0;
    for (auto _ : state) {
        times.clear();
        double worst = 0;
        for (const std::string& name : scenes) {
            const double ms = loadMs(engine, name);
            times.push_back(ms);
            if (ms > worst) {
                worst = ms;
                worstScene = name;
            }
        }
        loadMs(engine, home);
        heapAfterPreviousPass = heapAfterPass;
        heapAfterPass = mallinfo2().uordblks;
    }
    std::sort(times.begin(), times.end());
    state.counters["scenes"] = static_cast<double>(times.size());
    state.counters["median_ms"] = times.empty() ? 0 : times[times.size() / 2];
    state.counters["worst_ms"] = times.empty() ? 0 : times.back();
    state.counters["heap_MB"] = static_cast<double>(heapAfterPass) / (1 << 20);
    state.counters["heap_growth_last_pass_KB"] =
        heapAfterPreviousPass == 0
            ? 0
            : (static_cast<double>(heapAfterPass) - static_cast<double>(heapAfterPreviousPass)) / 1024;
    state.SetLabel("worst: " + worstScene);
}
BENCHMARK(BM_LoadEverySceneOfTheMainBuild)->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace

BENCHMARK_MAIN();
