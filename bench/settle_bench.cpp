// 136 men in suits dropped on a floor beside the kitchen and left alone for 30 s, with
// nothing forcing them asleep: what a physics step costs once they have settled, against
// the same men in the same poses kept awake.
//
// BM_SettledMen counters: settled_step_ms (median of the 120 physics steps after the
// 30 s), awake_step_ms (median of the next 120 steps, every body woken before each),
// settled_vs_awake (their ratio; the goal is at most 0.15), awake_bodies (bodies still
// awake at 30 s, of `bodies`), asleep_high (sleeping bodies in the yard whose centre is
// over 0.6 m up: a man lying down has none, so any is a body frozen in the air).
//
//   bench_settle --screenshot men.png   the yard after the 30 s, in a window, to look at
//                                        (sleeping men drawn as they lie; run under xvfb-run)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "bench/MenYard.h"
#include "content/ragdolls/GameRagdoll.h"
#include "engine/app/Platform.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/mesh/MeshBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/window/Window.h"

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

constexpr double kSettleSeconds = 30;

void buildYard(eng::Scene& s) { bench::buildMenYard(s); }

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

// Forty heaps of four men in suits dropped lying across each other on a bare floor, each
// heap turned and shifted at random from its seed: how long until every body sleeps.
// Counters: mean_s and worst_s (seconds until the heap slept, a heap still awake counted
// at the minute), awake_heaps (heaps still awake after a minute).
void BM_MenHeapsSleep(benchmark::State& state) {
    constexpr unsigned kHeaps = 40;
    constexpr int kLimit = 60 * 60;  // frames
    double total = 0, worst = 0;
    int awakeHeaps = 0;
    for (auto _ : state) {
        for (unsigned seed = 1; seed <= kHeaps; ++seed) {
            eng::Engine engine;
            engine.log().setEcho(false);
            eng::PhysicsWorld::install(engine);
            eng::installPlatform(engine);
            engine.scenes().add("heap", [seed](eng::Scene& s) {
                auto& floor = s.createObject("Floor");
                floor.transform().setPosition({0, -0.5f, 0});
                floor.addComponent<eng::BoxCollider>().size = {100, 1, 100};
                std::mt19937 rng(seed);
                std::uniform_real_distribution<float> u(-1, 1);
                for (int m = 0; m < 4; ++m) {
                    const eng::Quat lying = eng::Quat::angleAxis(180 * u(rng), {0, 1, 0}) *
                                            eng::Quat::angleAxis((u(rng) < 0 ? 90.f : -90.f) + 20 * u(rng), {1, 0, 0}) *
                                            eng::Quat::angleAxis(20 * u(rng), {0, 0, 1});
                    // A man's feet are at his origin; his middle, 0.95 m up, goes to `at`.
                    const eng::Vec3 at{0.4f * u(rng), 0.4f + 0.5f * static_cast<float>(m), 0.4f * u(rng)};
                    content::ragdolls::buildManInSuit(s, at - lying * eng::Vec3{0, 0.95f, 0}, lying);
                }
            });
            engine.loadSceneNow("heap");
            int f = 1;
            for (; f <= kLimit; ++f) {
                engine.frame(1 / 60.f);
                if (f % 30 != 0) continue;
                // Looked up each time: a head knocked off in the fall gives way to its loose copy.
                const std::vector<eng::Rigidbody*> bodies = engine.scene().findComponents<eng::Rigidbody>();
                if (std::all_of(bodies.begin(), bodies.end(), [](eng::Rigidbody* rb) { return rb->isSleeping(); }))
                    break;
            }
            const double seconds = std::min(f, kLimit) / 60.0;
            total += seconds;
            worst = std::max(worst, seconds);
            awakeHeaps += f > kLimit ? 1 : 0;
        }
    }
    state.counters["mean_s"] = total / kHeaps;
    state.counters["worst_s"] = worst;
    state.counters["awake_heaps"] = awakeHeaps;
}
BENCHMARK(BM_MenHeapsSleep)->Unit(benchmark::kMillisecond)->Iterations(1);

// The yard after the 30 s seen from above its corner, every man in view; a man frozen in
// the air or half over another would show.
int screenshot(const char* path) {
    eng::EngineConfig config;
    config.screenWidth = 1280;
    config.screenHeight = 720;
    eng::Engine engine(config);
    engine.log().setEcho(false);
    eng::WindowOptions opts;
    opts.width = config.screenWidth;
    opts.height = config.screenHeight;
    opts.vsync = false;
    auto& window = engine.addSystem<eng::Window>(engine, opts);
    if (!window.ok()) return 1;
    eng::installPlatform(engine);
    auto& renderer = engine.addSystem<eng::GlRenderer>(engine);
    if (!renderer.ok()) return 1;
    engine.scenes().add("settling men", [](eng::Scene& s) {
        buildYard(s);
        // The yard's floor is a bare collider: drawn here, a pale slab just under its top,
        // so that a man lying on it can be told from one held above it (he would cast his
        // shadow beside him, not under him).
        auto& slab = s.createObject("Yard floor");
        slab.transform().setPosition({20, -0.02f, -2});
        slab.addComponent<eng::MeshRenderer>(eng::meshes::box({30, 0.04f, 30}),
                                             eng::Material::make(eng::Color::rgb(196, 200, 206)));
        auto& cam = s.createObject("Yard camera");
        cam.transform().setPosition({20, 14, -22});
        cam.transform().lookAt({20, 0, -2});
        cam.addComponent<eng::Camera>().fieldOfView = 60;
    });
    engine.loadSceneNow("settling men");
    int sleeping = 0, total = 0;
    for (int i = 0; i < static_cast<int>(kSettleSeconds * 60); ++i) {
        // Only the yard's camera draws (the player's own looks around the kitchen).
        for (eng::Camera* c : engine.scene().findComponents<eng::Camera>()) {
            const bool yard = c->gameObject().name() == "Yard camera";
            c->gameObject().setTag(yard ? "MainCamera" : "Untagged");
            c->setEnabled(yard);
        }
        window.pumpEvents();
        engine.frame(1 / 60.f);
    }
    for (eng::Rigidbody* rb : engine.scene().findComponents<eng::Rigidbody>()) {
        ++total;
        sleeping += rb->isSleeping() ? 1 : 0;
    }
    std::string error;
    if (!renderer.writeScreenshot(path, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::printf("%s: %d of %d bodies asleep\n", path, sleeping, total);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--screenshot") == 0) return screenshot(argv[i + 1]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
