// The cast's costs: copying each kind of template into a live scene (bodies, colliders,
// joints and renderers joining the physics and the scene), and the memory one copy of
// a character takes.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/characters/Cast.h"
#include "content/characters/Statue.h"
#include "content/characters/WalkingEnemy.h"
#include "content/rooms/Breakables.h"
#include "content/rooms/Kitchen.h"
#include "engine/app/Platform.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"

using namespace content;

namespace {

using Builder = std::function<eng::GameObject&(eng::Scene&)>;

struct Kind {
    const char* name;
    Builder build;
};

const std::vector<Kind>& kinds() {
    static const std::vector<Kind> k = {
        {"man_in_suit",
         [](eng::Scene& s) -> eng::GameObject& { return *cast::buildCharacter(s, cast::throwerLook(0)).root; }},
        {"knight",
         [](eng::Scene& s) -> eng::GameObject& { return *cast::buildCharacter(s, cast::throwerLook(7)).root; }},
        {"skeleton",
         [](eng::Scene& s) -> eng::GameObject& { return *cast::buildCharacter(s, cast::throwerLook(8)).root; }},
        {"gorilla",
         [](eng::Scene& s) -> eng::GameObject& { return *cast::buildCharacter(s, cast::throwerLook(6)).root; }},
        {"devil_blocky",
         [](eng::Scene& s) -> eng::GameObject& { return *cast::buildCreature(s, cast::Creature::Devil).root; }},
        {"horse", [](eng::Scene& s) -> eng::GameObject& { return *buildHorse(s).root; }},
        {"walking_enemy",
         [](eng::Scene& s) -> eng::GameObject& { return *buildWalkingEnemy(s, cast::throwerLook(2)).body.root; }},
        {"statue", [](eng::Scene& s) -> eng::GameObject& { return *buildStatue(s, 1).root; }},
        {"crate", [](eng::Scene& s) -> eng::GameObject& { return *buildCrate(s, nullptr, {}).root; }},
    };
    return k;
}

struct Bench {
    Bench() {
        eng::installPlatform(engine);
        engine.scenes().add("bench", [](eng::Scene& s) {
            auto& floor = s.createObject("Floor");
            floor.transform().setPosition({0, -0.5f, 0});
            floor.addComponent<eng::BoxCollider>().size = {400, 1, 400};
        });
        engine.loadSceneNow("bench");
        engine.frame(1 / 60.f);
    }
    eng::Engine engine;
};

void BM_CopyTemplate(benchmark::State& state) {
    const Kind& kind = kinds()[static_cast<size_t>(state.range(0))];
    state.SetLabel(kind.name);
    Bench b;
    eng::Scene& live = b.engine.scene();
    eng::GameObject& original = kind.build(live.templates());
    std::vector<eng::GameObject*> copies;
    int n = 0;
    for (auto _ : state) {
        eng::GameObject& c =
            live.instantiate(original, eng::Vec3{static_cast<float>(n % 50) * 3, 0, static_cast<float>(n / 50) * 3});
        benchmark::DoNotOptimize(&c);
        copies.push_back(&c);
        if (++n % 200 == 0) {
            state.PauseTiming();
            for (auto* o : copies) live.destroy(*o);
            copies.clear();
            b.engine.frame(1 / 60.f);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_CopyTemplate)->DenseRange(0, 8)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

// Heap bytes and engine objects per live copy, from 40 copies side by side. What every
// copy shares is not counted: the template's own meshes, and what the scene builds once
// for the first copy (a walking enemy's navigation mesh and its crowd of 128 agent
// places, about half a megabyte), which one copy made before measuring pays for and
// first_copy_bytes shows.
void BM_MemoryPerCharacter(benchmark::State& state) {
    const Kind& kind = kinds()[static_cast<size_t>(state.range(0))];
    state.SetLabel(kind.name);
    double bytes = 0, objects = 0, firstBytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto b = std::make_unique<Bench>();
        eng::Scene& live = b->engine.scene();
        eng::GameObject& original = kind.build(live.templates());
        b->engine.frame(1 / 60.f);
        const size_t first0 = mallinfo2().uordblks;
        live.instantiate(original, eng::Vec3{-3, 0, 0});
        b->engine.frame(1 / 60.f);
        const size_t heap0 = mallinfo2().uordblks;
        firstBytes = static_cast<double>(heap0 - first0);
        const uint32_t objects0 = eng::Object::liveCount();
        state.ResumeTiming();
        constexpr int kCopies = 40;
        for (int i = 0; i < kCopies; ++i) live.instantiate(original, eng::Vec3{static_cast<float>(i) * 3, 0, 0});
        b->engine.frame(1 / 60.f);  // one step: the bodies are in the world
        state.PauseTiming();
        bytes = static_cast<double>(mallinfo2().uordblks - heap0) / kCopies;
        objects = static_cast<double>(eng::Object::liveCount() - objects0) / kCopies;
        b.reset();
        state.ResumeTiming();
    }
    state.counters["bytes_per_copy"] = bytes;
    state.counters["objects_per_copy"] = objects;
    state.counters["first_copy_bytes"] = firstBytes;
}
BENCHMARK(BM_MemoryPerCharacter)->DenseRange(0, 7)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_BuildKitchen(benchmark::State& state) {
    for (auto _ : state) {
        eng::Engine engine;
        eng::installPlatform(engine);
        engine.scenes().add("k", [](eng::Scene& s) { buildKitchen(s); });
        engine.loadSceneNow("k");
        benchmark::DoNotOptimize(engine.scene().objects().size());
    }
}
BENCHMARK(BM_BuildKitchen)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
