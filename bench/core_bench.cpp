// The engine core's own costs: copying templates and running one frame of callbacks,
// routines and scheduled calls.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"

using namespace eng;

namespace {

class Spinner : public ComponentOf<Spinner> {
public:
    // Set by the template benchmark only and never read by update(); it gives each copied
    // component an object reference to carry.
    Handle<GameObject> buddy;
    float angle = 0;
    void reflect(Reflector& r) override {
        r.field("buddy", buddy);
        r.field("angle", angle);
    }
    void update() override { angle += engine().time().deltaTime(); }
};

class Ticker : public ComponentOf<Ticker> {
public:
    int ticks = 0;
    // Shares its counter with loop(), so a frame that runs both adds two.
    void tick() { ++ticks; }
    Routine loop() {
        for (;;) {
            // Suspends until the frame wait is over; without it the endless loop would never hand
            // control back.
            co_await Wait::frame();
            ++ticks;
        }
    }
};

Engine& emptyScene(Engine& e) {
    e.scenes().add("bench", [](Scene&) {});
    e.loadSceneNow("bench");
    return e;
}

// A 20-object template: a root with 19 children in a chain of depth 4, each with a
// component referencing its neighbour.
void BM_CopyTemplate20(benchmark::State& state) {
    Engine e;
    Scene& s = emptyScene(e).scene();
    Scene& store = s.templates();
    GameObject& root = store.createObject("root");
    GameObject* prev = &root;
    root.addComponent<Spinner>();
    for (int i = 1; i < 20; ++i) {
        // Multiples of 4 hang from the root, the rest from the part before: root-1-2-3,
        // root-4-5-6-7, and so on to root-16-17-18-19.
        GameObject& o = store.createObject("part" + std::to_string(i), i % 4 == 0 ? &root : prev);
        // Follows creation order, not parentage: part4 hangs from the root but refers to part3 in
        // another branch.
        o.addComponent<Spinner>().buddy = prev;
        prev = &o;
    }
    for (auto _ : state) {
        GameObject& copy = s.instantiate(root, Vec3{0, 1, 0});
        benchmark::DoNotOptimize(&copy);
        // Keeps the removal out of the timing while stopping copies from piling up from one
        // iteration to the next.
        state.PauseTiming();
        s.destroy(copy);
        e.frame(1 / 60.f);  // removes the copy
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CopyTemplate20);

void BM_Frame10kUpdates(benchmark::State& state) {
    Engine e;
    e.scenes().add("bench", [](Scene& s) {
        for (int i = 0; i < 10000; ++i) s.createObject("o").addComponent<Spinner>();
    });
    e.loadSceneNow("bench");
    // Untimed, so work done only in the first frame stays out of the figures.
    e.frame(1 / 60.f);
    for (auto _ : state) e.frame(1 / 60.f);
    // Written by hand; keep it equal to the loop bound above.
    state.counters["objects"] = 10000;
}
BENCHMARK(BM_Frame10kUpdates)->Unit(benchmark::kMicrosecond);

void BM_Frame1kCalls1kRoutines(benchmark::State& state) {
    Engine e;
    Scene& s = emptyScene(e).scene();
    for (int i = 0; i < 1000; ++i) {
        auto& t = s.createObject("t").addComponent<Ticker>();
        t.invokeRepeating(&Ticker::tick, 0.f, 0.f);  // due every frame
        t.startRoutine(t.loop());
    }
    // Gets the first run of the new calls and routines over before timing.
    e.frame(1 / 60.f);
    for (auto _ : state) e.frame(1 / 60.f);
}
BENCHMARK(BM_Frame1kCalls1kRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
