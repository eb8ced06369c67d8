#include <benchmark/benchmark.h>

#include "content/sounds/Recipes.h"
#include "content/sounds/Sounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

using namespace content::sounds;

// Start-up cost of the whole library: every recipe rendered once, as the first use of
// each sound (or preloadAll) does. The cache is bypassed so each iteration does the work.
void BM_SynthesiseAllSounds(benchmark::State& state) {
    const std::vector<dsp::Buffer (*)()> all = {
        [] { return recipes::woodHit(0); },
        [] { return recipes::woodHit(1); },
        [] { return recipes::woodHit(2); },
        [] { return recipes::woodHit(3); },
        [] { return recipes::metalHit(0); },
        [] { return recipes::metalHit(1); },
        [] { return recipes::metalHit(2); },
        [] { return recipes::fleshHit(0); },
        [] { return recipes::fleshHit(1); },
        [] { return recipes::fleshHit(2); },
        [] { return recipes::fleshHit(3); },
        recipes::robotHit,
        recipes::pig,
        recipes::lampCrashSoft,
        recipes::lampCrashHard,
        recipes::woodBreak,
        recipes::stoneBreak,
        recipes::explosionGrenade,
        recipes::explosionMissile,
        recipes::explosionBig,
        recipes::missileFlight,
        recipes::gunshotPistol,
        recipes::gunshotRifle,
        recipes::gunshotSniper,
        recipes::reload,
        recipes::throwWhoosh,
        recipes::scream,
        recipes::pitFall,
        recipes::decapitation,
        recipes::splatter,
        recipes::alarm,
        recipes::applause,
        recipes::buttonClick,
    };
    size_t samples = 0;
    for (auto _ : state) {
        samples = 0;
        for (auto recipe : all) {
            dsp::Buffer b = recipe();
            samples += b.size();
            benchmark::DoNotOptimize(b.data());
        }
    }
    state.counters["sounds"] = static_cast<double>(all.size());
    state.counters["audio_seconds"] = static_cast<double>(samples) / dsp::kRate;
}
BENCHMARK(BM_SynthesiseAllSounds)->Unit(benchmark::kMillisecond);

// One engine frame of a scene holding only N sources, each playing a positional loop on
// the silent backend: what the audio layer adds to a frame of a busy scene.
void BM_MixerFrame(benchmark::State& state) {
    eng::Engine engine;
    engine.log().setEcho(false);
    eng::AudioOptions options;
    options.keepRecord = false;
    options.maxVoices = 256;
    eng::AudioSystem::install(engine, options);
    const int sources = static_cast<int>(state.range(0));
    engine.scenes().add("busy", [sources](eng::Scene& s) {
        for (int i = 0; i < sources; ++i) {
            auto& a = s.createObject("speaker" + std::to_string(i)).addComponent<eng::AudioSource>();
            a.clip = get("missile_flight");
            a.loop = true;
            a.spatialBlend = 1;
        }
    });
    engine.loadSceneNow("busy");
    for (auto _ : state) engine.frame(1 / 60.f);
    state.counters["voices"] = engine.system<eng::AudioSystem>()->voiceCount();
}
BENCHMARK(BM_MixerFrame)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
