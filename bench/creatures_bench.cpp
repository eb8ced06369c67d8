// Headless frames of the creature and statue sandboxes as they fill up. The statue garden
// drops some twenty statues a minute and clears their pieces away 40 s after each break,
// so its frame is timed after 30 s, 2 and 5 minutes of play (the body count should level
// off); the creature park after all ten creatures are thrown and the walkers have come
// in. Time per iteration is one 1/60 s frame; counter: live rigid bodies.
#include <benchmark/benchmark.h>

#include <string>

#include "content/Content.h"
#include "content/creatures/CreatureScenes.h"
#include "engine/app/Platform.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"

namespace {

constexpr float kFrame = 1 / 60.f;

void run(eng::Engine& engine, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) engine.frame(kFrame);
}

size_t liveBodies(eng::Engine& engine) { return engine.scene().findComponents<eng::Rigidbody>().size(); }

void timeFrames(benchmark::State& state, eng::Engine& engine) {
    for (auto _ : state) engine.frame(kFrame);
    state.counters["bodies"] = static_cast<double>(liveBodies(engine));
}

void BM_StatueGardenFrame(benchmark::State& state) {
    eng::Engine engine;
    engine.log().setEcho(false);
    eng::installPlatform(engine);
    content::registerScenes(engine);
    engine.loadSceneNow(content::creatures::kStatueGarden);
    run(engine, static_cast<float>(state.range(0)));
    timeFrames(state, engine);
    state.SetLabel("after " + std::to_string(state.range(0)) + " s");
}
BENCHMARK(BM_StatueGardenFrame)->Arg(30)->Arg(120)->Arg(300)->Unit(benchmark::kMillisecond)->Iterations(120);

void BM_CreatureParkFrame(benchmark::State& state) {
    eng::Engine engine;
    engine.log().setEcho(false);
    eng::installPlatform(engine);
    content::registerScenes(engine);
    engine.loadSceneNow(content::creatures::kCreaturePark);
    engine.frame(kFrame);
    for (const char* b : {"AlienButton", "MonsterButton", "SkeletonButton", "ZombieButton", "HobgoblinButton",
                          "BigTrollButton", "EarthTrollButton", "CrawlerButton", "DevilButton", "ElfButton"}) {
        engine.scene().findPath(std::string("HUD/") + b)->getComponent<eng::Button>()->press();
        run(engine, 0.5f);
    }
    run(engine, 40);  // walkers in: three zombies and two skeletons
    timeFrames(state, engine);
}
BENCHMARK(BM_CreatureParkFrame)->Unit(benchmark::kMillisecond)->Iterations(120);

}  // namespace

BENCHMARK_MAIN();
