// A headless frame of the kitchen sandbox with ten men in suits and thirty stones in
// flight: the median frame time, the share of it spent in the physics step, and the share
// spent in the game's own components (found by running the same frames with those
// components switched off).
//
// BM_KitchenFrameTwentyThrownRagdolls: the ragdoll thrower throwing twenty ragdolls into
// the kitchen, one every ten frames, and the frames after.
//
// BM_KitchenFrameRestingMen: the kitchen sandbox with 136 men standing at rest on the
// floor around it. Nothing moves, so a frame should cost next to nothing: frame_work_share
// is the share of the frame spent outside the physics step (the components' passes, the
// canvas, the sound listener, the removals).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <optional>
#include <typeinfo>
#include <vector>

#include "bench/MenYard.h"
#include "content/ragdolls/GameRagdoll.h"
#include "content/scenes/KitchenScenes.h"
#include "engine/app/Platform.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/ragdolls/RestingRagdoll.h"
#include "game/ragdolls/somadasmagnitudes.h"
#include "game/weapons/gamecontroller.h"

namespace {

using Clock = std::chrono::steady_clock;

// Two of these around the physics world time its steps (contact callbacks included).
struct StepClock : eng::EngineSystem {
    Clock::time_point* start = nullptr;
    double* total = nullptr;
    void fixedStep(float) override {
        if (total)
            *total += std::chrono::duration<double>(Clock::now() - *start).count();
        else
            *start = Clock::now();
    }
};

bool isGameComponent(const eng::Component& c) {
    // The game's components live in namespace game (mangled "N4game").
    return std::strncmp(typeid(c).name(), "N4game", 6) == 0;
}

class KitchenCrowd {
public:
    static constexpr int kRagdolls = 10;
    static constexpr int kStones = 30;

    explicit KitchenCrowd(bool gameComponentsOn) {
        engine.log().setEcho(false);
        auto& before = engine.addSystem<StepClock>();
        before.start = &stepStart_;
        eng::PhysicsWorld::install(engine);
        auto& after = engine.addSystem<StepClock>();
        after.start = &stepStart_;
        after.total = &physicsSeconds;
        eng::installPlatform(engine);
        content::scenes::registerKitchenScenes(engine);
        engine.loadSceneNow(content::scenes::kKitchenSandbox);
        eng::Scene& s = engine.scene();

        // Nine more men from a template, in two rows before the counters.
        eng::GameObject* spot =
            s.findPath("Kitchen") ? s.findPath("Kitchen")->transform().find("Ragdoll spot") : nullptr;
        const eng::Vec3 centre = spot ? spot->transform().position() : eng::Vec3{0, 0, 2};
        auto tmpl = content::ragdolls::buildManInSuit(s.templates(), {0, 0, 0});
        for (int i = 1; i < kRagdolls; ++i) {
            const float x = static_cast<float>(i % 5 - 2) * 1.1f, z = i < 5 ? -1.2f : 1.2f;
            s.instantiate(*tmpl.parts.root, centre + eng::Vec3{x, 0.05f, z});
        }
        for (int i = 0; i < kStones; ++i) {
            eng::GameObject& o = s.createObject("BenchStone");
            auto& rb = o.addComponent<eng::Rigidbody>();
            rb.mass = 0.5f;
            rb.collisionDetectionMode = eng::CollisionDetectionMode::ContinuousDynamic;
            o.addComponent<eng::SphereCollider>().radius = 0.07f;
            stones_.push_back(&rb);
            launch(rb);
        }
        engine.frame(1 / 60.f);
        if (!gameComponentsOn)
            for (const auto& o : s.objects()) switchGameComponents(*o, false);
        // Let the men fall and the first stones land before measuring.
        for (int i = 0; i < 60; ++i) step();
        physicsSeconds = 0;
    }

    // One frame, relaunching stones that came to rest so thirty stay in flight. Throws stay
    // below the burst speed so that all ten men stay in the room.
    void step() {
        for (eng::Rigidbody* rb : stones_)
            if (rb->velocity().lengthSquared() < 1) launch(*rb);
        engine.frame(1 / 60.f);
    }

    eng::Engine engine;
    double physicsSeconds = 0;

private:
    void launch(eng::Rigidbody& rb) {
        eng::Scene& s = engine.scene();
        eng::Camera* cam = eng::Camera::main(s);
        const eng::Vec3 from = cam ? cam->transform().position() : eng::Vec3{0, 1.6f, -3};
        std::vector<eng::GameObject*> chests;
        for (const auto& o : s.objects())
            if (o->name() == "Chest" && !o->destroying()) chests.push_back(o.get());
        eng::Vec3 to = chests.empty() ? from + eng::Vec3{0, 0, 4}
                                      : chests[engine.random().next() % chests.size()]->transform().position();
        to += engine.random().insideUnitSphere() * 0.4f;
        rb.transform().setPosition(from + engine.random().insideUnitSphere() * 0.3f);
        rb.setVelocity((to - from).normalized() * engine.random().range(8.f, 12.f));
    }

    static void switchGameComponents(eng::GameObject& o, bool on) {
        for (const auto& c : o.components())
            if (isGameComponent(*c)) c->setEnabled(on);
        for (eng::GameObject* child : o.transform().children()) switchGameComponents(*child, on);
    }

    Clock::time_point stepStart_;
    std::vector<eng::Rigidbody*> stones_;
};

void runFrames(benchmark::State& state, bool gameOn) {
    KitchenCrowd k(gameOn);
    std::vector<double> frames;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        k.step();
        frames.push_back(std::chrono::duration<double>(Clock::now() - t0).count());
    }
    std::sort(frames.begin(), frames.end());
    double total = 0;
    for (double f : frames) total += f;
    state.counters["median_ms"] = frames.empty() ? 0 : frames[frames.size() / 2] * 1e3;
    state.counters["physics_share"] = total > 0 ? k.physicsSeconds / total : 0;
    int men = 0;
    for (const auto& o : k.engine.scene().objects())
        if (o->name() == "Chest" && !o->destroying()) ++men;
    state.counters["men_left"] = men;
    // Proof that the stones really hit: the damage sum the men's limbs collected.
    auto* keeper = k.engine.scene().findComponent<game::somadasmagnitudes>(true);
    state.counters["damage_sum"] = keeper ? keeper->somamagnitude : 0;
}

void BM_KitchenFrameTenRagdollsThirtyStones(benchmark::State& state) { runFrames(state, true); }
// The same frames with every component of namespace game switched off: the difference
// in median frame time is what the game's components cost.
void BM_KitchenFrameWithoutGameComponents(benchmark::State& state) { runFrames(state, false); }

// The kitchen sandbox with 135 more men at rest on a floor around it.
class RestingMen {
public:
    RestingMen() {
        engine.log().setEcho(false);
        auto& before = engine.addSystem<StepClock>();
        before.start = &stepStart_;
        eng::PhysicsWorld::install(engine);
        auto& after = engine.addSystem<StepClock>();
        after.start = &stepStart_;
        after.total = &physicsSeconds;
        eng::installPlatform(engine);
        engine.scenes().add("resting men", [](eng::Scene& s) {
            bench::buildMenYard(
                s, [](content::ragdolls::GameRagdoll& man) { man.parts.root->addComponent<game::RestingRagdoll>(); });
        });
        engine.loadSceneNow("resting men");
        for (int i = 0; i < 30; ++i) engine.frame(1 / 60.f);
        physicsSeconds = 0;
    }

    eng::Engine engine;
    double physicsSeconds = 0;

private:
    Clock::time_point stepStart_;
};

void BM_KitchenFrameRestingMen(benchmark::State& state) {
    RestingMen k;
    std::vector<double> frames;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        k.engine.frame(1 / 60.f);
        frames.push_back(std::chrono::duration<double>(Clock::now() - t0).count());
    }
    std::sort(frames.begin(), frames.end());
    double total = 0;
    for (double f : frames) total += f;
    int awake = 0, bodies = 0;
    for (eng::Rigidbody* rb : k.engine.scene().findComponents<eng::Rigidbody>()) {
        ++bodies;
        awake += rb->isSleeping() ? 0 : 1;
    }
    state.counters["median_ms"] = frames.empty() ? 0 : frames[frames.size() / 2] * 1e3;
    state.counters["physics_ms"] = k.physicsSeconds / static_cast<double>(frames.size()) * 1e3;
    state.counters["frame_work_share"] = total > 0 ? (total - k.physicsSeconds) / total : 0;
    state.counters["awake_bodies"] = awake;
    state.counters["bodies"] = bodies;
}

// The kitchen sandbox with the ragdoll thrower chosen: a tap on a man every ten frames
// throws one of the thrower's ragdolls (a whole 70 kg game ragdoll copied from its
// template at the muzzle) until twenty are in the room, then the frames go on while they
// tumble and settle. Thrown ragdolls live 11 s; 600 frames are 10 s, so all twenty stay.
// Counters: median_ms and p95_ms over all frames, throw_frame_ms (the median of the
// frames in which a ragdoll was thrown), thrown (ragdolls in the room at the end).
void BM_KitchenFrameTwentyThrownRagdolls(benchmark::State& state) {
    eng::Engine engine;
    engine.log().setEcho(false);
    eng::installPlatform(engine);
    content::scenes::registerKitchenScenes(engine);
    engine.loadSceneNow(content::scenes::kKitchenSandbox);
    eng::Scene& s = engine.scene();
    engine.frame(1 / 60.f);
    if (auto* weapons = s.findComponent<game::gamecontroller>()) weapons->select(game::gamecontroller::kRagdoll);
    engine.frame(1 / 60.f);

    auto thrownCount = [&] {
        int n = 0;
        for (const auto& o : s.objects())
            if (o->name().rfind("Thrown ", 0) == 0 && !o->destroying()) ++n;
        return n;
    };
    // A point on some man's chest as the camera sees it, or none.
    auto target = [&]() -> std::optional<eng::Vec2> {
        eng::Camera* cam = eng::Camera::main(s);
        if (!cam) return std::nullopt;
        for (const auto& o : s.objects())
            if (o->name() == "Chest" && o->activeInHierarchy() && !o->destroying()) {
                const eng::Vec3 p = cam->worldToScreenPoint(o->transform().position());
                if (p.z > 0) return eng::Vec2{p.x, p.y};
            }
        return std::nullopt;
    };

    std::vector<double> frames, throwFrames;
    int frame = 0;
    bool pressed = false;
    for (auto _ : state) {
        eng::Input& in = engine.input();
        if (pressed) {
            in.pointerReleased(eng::Input::kMouse);
            pressed = false;
        } else if (frame % 10 == 0 && thrownCount() < 20) {
            if (auto at = target()) {
                in.pointerPressed(eng::Input::kMouse, *at);
                pressed = true;
            }
        }
        const int before = thrownCount();
        const auto t0 = Clock::now();
        engine.frame(1 / 60.f);
        const double dt = std::chrono::duration<double>(Clock::now() - t0).count();
        frames.push_back(dt);
        if (thrownCount() > before) throwFrames.push_back(dt);
        ++frame;
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0 : v[v.size() / 2];
    };
    std::vector<double> sorted = frames;
    std::sort(sorted.begin(), sorted.end());
    state.counters["median_ms"] = median(frames) * 1e3;
    state.counters["p95_ms"] = sorted.empty() ? 0 : sorted[sorted.size() * 95 / 100] * 1e3;
    state.counters["throw_frame_ms"] = median(throwFrames) * 1e3;
    state.counters["thrown"] = thrownCount();
}

BENCHMARK(BM_KitchenFrameRestingMen)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(BM_KitchenFrameTwentyThrownRagdolls)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(BM_KitchenFrameTenRagdollsThirtyStones)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(BM_KitchenFrameWithoutGameComponents)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
