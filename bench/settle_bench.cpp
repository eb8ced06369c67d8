// 136 men in suits dropped on a floor beside the kitchen and left alone for 30 s, with
// nothing forcing them asleep: what a physics step costs once they have settled, against
// the same men in the same poses kept awake.
//
// BM_SettledMen counters: settled_step_ms (median of the 120 physics steps after the
// 30 s), awake_step_ms (median of the next 120 steps, every body woken before each),
// settled_vs_awake (their ratio; the goal is at most 0.15), awake_bodies (bodies still
// awake at 30 s, of `bodies`), asleep_high (sleeping bodies in the yard whose centre is
// over 0.6 m up: a man lying down has none, so any is a body frozen in the air).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "content/ragdolls/GameRagdoll.h"
#include "content/scenes/KitchenScenes.h"
#include "engine/app/Platform.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

using Clock = std::chrono::steady_clock;

// Two of these around the physics world time each of its steps.
struct StepClock : eng::EngineSystem {
    Clock::time_point* start = nullptr;
    std::vector<double>* steps = nullptr;
    void fixedStep(float) override {
        if (steps)
            steps->push_back(std::chrono::duration<double>(Clock::now() - *start).count());
        else
            *start = Clock::now();
    }
};

constexpr int kMen = 136;
constexpr double kSettleSeconds = 30;

void buildYard(eng::Scene& s) {
    content::scenes::buildKitchenSandbox(s);
    auto& floor = s.createObject("Yard");
    floor.transform().setPosition({0, -0.5f, 0});
    floor.addComponent<eng::BoxCollider>().size = {200, 1, 200};
    for (int i = 1; i < kMen; ++i) {
        // A grid of 12 x 12 places two metres apart beside the kitchen, standing, so
        // that each man folds up and falls on his own.
        const int gx = i % 12, gz = i / 12;
        const eng::Vec3 at{static_cast<float>(gx - 6) * 2.f + 20, 0.05f, static_cast<float>(gz - 6) * 2.f};
        content::ragdolls::buildManInSuit(s, at);
    }
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Arguments: the sleeping thresholds in hundredths (m/s, rad/s of a jointed limb); 0, 0
// keeps the world's own.
void BM_SettledMen(benchmark::State& state) {
    eng::Engine engine;
    engine.log().setEcho(false);
    Clock::time_point start;
    std::vector<double> steps;
    engine.addSystem<StepClock>().start = &start;
    auto& physics = eng::PhysicsWorld::install(engine);
    if (state.range(0) > 0 || state.range(1) > 0)
        physics.setSleepThresholds(static_cast<float>(state.range(0)) / 100, physics.sleepSpin(),
                                   static_cast<float>(state.range(1)) / 100);
    state.counters["sleep_speed"] = physics.sleepSpeed();
    state.counters["sleep_spin"] = physics.jointedSleepSpin();
    auto& after = engine.addSystem<StepClock>();
    after.start = &start;
    after.steps = &steps;
    eng::installPlatform(engine);
    engine.scenes().add("settling men", buildYard);
    engine.loadSceneNow("settling men");
    const int settleFrames = static_cast<int>(kSettleSeconds * 60);
    for (int i = 0; i < settleFrames; ++i) engine.frame(1 / 60.f);

    std::vector<eng::Rigidbody*> bodies = engine.scene().findComponents<eng::Rigidbody>();
    int awake = 0, high = 0;
    for (eng::Rigidbody* rb : bodies) {
        if (!rb->isSleeping())
            ++awake;
        else if (rb->transform().position().y > 0.6f && rb->transform().position().x > 6)
            ++high;  // the yard lies at x > 6; the kitchen's own furniture stands higher
    }

    std::vector<double> settled, awakeSteps;
    for (auto _ : state) {
        // Left alone: the steps as they come.
        steps.clear();
        for (int i = 0; i < 120; ++i) engine.frame(1 / 60.f);
        settled = steps;
        // The same men kept awake, in the same poses.
        steps.clear();
        for (int i = 0; i < 120; ++i) {
            for (eng::Rigidbody* rb : bodies) rb->wakeUp();
            engine.frame(1 / 60.f);
        }
        awakeSteps = steps;
    }
    const double s = median(settled), a = median(awakeSteps);
    state.counters["settled_step_ms"] = s * 1e3;
    state.counters["awake_step_ms"] = a * 1e3;
    state.counters["settled_vs_awake"] = a > 0 ? s / a : 0;
    state.counters["awake_bodies"] = awake;
    state.counters["bodies"] = static_cast<double>(bodies.size());
    state.counters["asleep_high"] = high;
}

// The world's own thresholds, then Bullet's (0.8 m/s, 1 rad/s) for comparison.
BENCHMARK(BM_SettledMen)
    ->ArgNames({"speed", "spin"})
    ->Args({0, 0})
    ->Args({80, 100})
    ->Args({80, 400})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
