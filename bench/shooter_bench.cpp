// A headless frame of the shooting range with twenty soldiers walking the navigation
// mesh toward the player and the sniper rifle firing every frame (its rate and magazine
// opened up for the run): the median frame time and the shares of it spent in
// navigation (the crowd's move), animation (clips and look-at), the physics step and the
// rest (frame_work_share), and the game's own components (found by running the same
// frames with those components off).
//
// Soldiers who fall to a headshot are replaced by the range's waves, so twenty stay on
// their feet or on their way.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <typeinfo>
#include <vector>

#include "bench/SystemClocks.h"
#include "content/SceneTable.h"
#include "content/shooter/ShooterScenes.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/app/Platform.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/player/KVFPSControllerFree.h"
#include "game/player/butoonfire.h"
#include "game/shooter/EnemyHealth.h"
#include "game/shooter/EnemyWaves.h"
#include "game/shooter/SnaiperRifle.h"

namespace {

using Clock = std::chrono::steady_clock;

bool isGameComponent(const eng::Component& c) {
    // The game's components live in namespace game (mangled "N4game").
    return std::strncmp(typeid(c).name(), "N4game", 6) == 0;
}

class RangeFight {
public:
    static constexpr int kSoldiers = 20;

    explicit RangeFight(bool gameComponentsOn) : gameOn_(gameComponentsOn) {
        engine.log().setEcho(false);
        using Hook = bench::SystemClocks::Hook;
        clocks_.around(Hook::FixedStep, physicsSeconds, [this] { eng::PhysicsWorld::install(engine); });
        clocks_.around(Hook::Animate, navigationSeconds, [this] { eng::NavigationSystem::install(engine); });
        clocks_.around(Hook::Animate, animationSeconds, [this] { engine.addSystem<eng::AnimationSystem>(); });
        eng::installPlatform(engine);
        engine.scenes().add(content::shooter::kRangeSoldier,
                            content::sceneTable().find(content::shooter::kRangeSoldier)->build);
        engine.loadSceneNow(content::shooter::kRangeSoldier);
        eng::Scene& s = engine.scene();

        auto* waves = s.findComponent<game::EnemyWaves>();
        waves->alive = kSoldiers;
        waves->delay = 0;
        gun_ = s.findComponent<game::SnaiperRifle>();
        gun_->RateOfSpeed = 0;
        gun_->Accuracy = 0.04f;
        gun_->areabutton->canFire = true;
        walker_ = s.findComponent<game::KVFPSControllerFree>();
        // The soldiers walk in, one a frame, and set off.
        for (int i = 0; i < 120; ++i) step();
        if (!gameOn_)
            for (const auto& o : s.objects()) switchGameComponents(*o, false);
        for (int i = 0; i < 30; ++i) step();
        physicsSeconds = navigationSeconds = animationSeconds = 0;
    }

    void step() {
        gun_->curAmmo = gun_->maxAmmo;  // a bottomless magazine
        // The aim sweeps across the range, a little down, over the soldiers' bodies.
        if (walker_) {
            walker_->rotationX = 18 * std::sin(static_cast<float>(frame_++) * 0.03f);
            walker_->rotationY = -4;
        }
        engine.frame(1 / 60.f);
    }

    int walking() {
        int n = 0;
        for (eng::NavMeshAgent* a : engine.scene().findComponents<eng::NavMeshAgent>())
            if (a->isActiveAndEnabled() && a->isOnNavMesh()) ++n;
        return n;
    }

    eng::Engine engine;
    double physicsSeconds = 0, navigationSeconds = 0, animationSeconds = 0;
    game::SnaiperRifle* gun() const { return gun_; }

private:
    static void switchGameComponents(eng::GameObject& o, bool on) {
        for (const auto& c : o.components())
            if (isGameComponent(*c)) c->setEnabled(on);
        for (eng::GameObject* child : o.transform().children()) switchGameComponents(*child, on);
    }

    bool gameOn_;
    game::SnaiperRifle* gun_ = nullptr;
    game::KVFPSControllerFree* walker_ = nullptr;
    int frame_ = 0;
    bench::SystemClocks clocks_{engine};
};

void runFrames(benchmark::State& state, bool gameOn) {
    RangeFight f(gameOn);
    std::vector<double> frames;
    int shots = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        f.step();
        frames.push_back(std::chrono::duration<double>(Clock::now() - t0).count());
        shots += f.gun()->curAmmo < f.gun()->maxAmmo ? 1 : 0;
    }
    std::sort(frames.begin(), frames.end());
    double total = 0;
    for (double t : frames) total += t;
    state.counters["median_ms"] = frames.empty() ? 0 : frames[frames.size() / 2] * 1e3;
    state.counters["p95_ms"] = frames.empty() ? 0 : frames[frames.size() * 95 / 100] * 1e3;
    state.counters["navigation_share"] = total > 0 ? f.navigationSeconds / total : 0;
    state.counters["animation_share"] = total > 0 ? f.animationSeconds / total : 0;
    state.counters["physics_share"] = total > 0 ? f.physicsSeconds / total : 0;
    // Everything else: the game's components, the UI, the sound.
    state.counters["frame_work_share"] =
        total > 0 ? 1 - (f.physicsSeconds + f.navigationSeconds + f.animationSeconds) / total : 0;
    state.counters["walking"] = f.walking();
    int dead = 0;
    for (game::EnemyHealth* h : f.engine.scene().findComponents<game::EnemyHealth>()) dead += h->isdead ? 1 : 0;
    state.counters["fallen"] = dead;
    state.counters["shots_per_frame"] = frames.empty() ? 0 : static_cast<double>(shots) / frames.size();
}

void BM_RangeFrameTwentySoldiersGunFiring(benchmark::State& state) { runFrames(state, true); }
// The same frames with every component of namespace game switched off (the gun, the
// chase, the health, the waves, the walker): the difference in median frame time is what
// the game's components cost.
void BM_RangeFrameWithoutGameComponents(benchmark::State& state) { runFrames(state, false); }

}  // namespace

BENCHMARK(BM_RangeFrameTwentySoldiersGunFiring)->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RangeFrameWithoutGameComponents)->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
