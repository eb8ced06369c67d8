// Costs of the services a frame may touch: a frame's durable preferences commit (the
// settings sliders write on every change), a read, an analytics event, a console field read.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "engine/app/Console.h"
#include "engine/core/Engine.h"
#include "engine/services/Analytics.h"
#include "engine/services/Preferences.h"

namespace {

std::string scratchFile(const char* name) {
    return (std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(getpid()))).string();
}

// A frame of a settings slider being dragged: one write, then the end of frame's commit
// that makes it durable. Arg: writes in the frame.
void BM_PreferencesFrameCommit(benchmark::State& state) {
    std::string path = scratchFile("bench-prefs.sqlite");
    {
        eng::Preferences p(path);
        int i = 0;
        for (auto _ : state) {
            for (int w = 0; w < state.range(0); ++w) p.setFloat("volume_" + std::to_string(w), ++i % 100 / 100.f);
            p.commit();
        }
    }
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
}
BENCHMARK(BM_PreferencesFrameCommit)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

void BM_PreferencesRead(benchmark::State& state) {
    eng::Preferences p;
    for (int i = 0; i < 40; ++i) p.setInt("ragdoll_reward_" + std::to_string(i), i);
    for (auto _ : state) benchmark::DoNotOptimize(p.getInt("ragdoll_reward_7", 0));
}
BENCHMARK(BM_PreferencesRead);

void BM_AnalyticsEventToFile(benchmark::State& state) {
    std::string path = scratchFile("bench-analytics.jsonl");
    {
        eng::Analytics a(path);
        int i = 0;
        for (auto _ : state) {
            a.customEvent("newrateusclicked", "newrateusclicks", ++i);
            if (a.events().size() > 100000) a.clear();
        }
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_AnalyticsEventToFile)->Unit(benchmark::kMicrosecond);

void BM_ConsoleObjects(benchmark::State& state) {
    eng::Engine engine;
    engine.scenes().add("empty", [](eng::Scene& s) { s.createObject("Room").transform(); });
    engine.loadSceneNow("empty");
    eng::Console console(engine);
    std::string out;
    for (auto _ : state) benchmark::DoNotOptimize(console.execute("objects", out));
}
BENCHMARK(BM_ConsoleObjects);

}  // namespace
BENCHMARK_MAIN();
