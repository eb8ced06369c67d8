#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/Camera.h"
#include "engine/core/Transform.h"
#include "tests/engine/audio/AudioFixture.h"
#include "tests/engine/audio/WavReader.h"

using namespace eng;
namespace fs = std::filesystem;

// These run the real OpenAL Soft. It reads its configuration (ALSOFT_DRIVERS,
// ALSOFT_CONF) once per process, so each case runs in a child process of its own
// (gtest's death-test fork) and reports through its exit code: 0 is success, any other
// code names the check that failed.

namespace {

// Steps the engine on the wall clock for `seconds`: the OpenAL drivers mix in real time.
void runFor(Engine& e, double seconds) {
    using clock = std::chrono::steady_clock;
    auto end = clock::now() + std::chrono::duration<double>(seconds);
    auto last = clock::now();
    while (clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        auto now = clock::now();
        e.frame(std::chrono::duration<float>(now - last).count());
        last = now;
    }
}

// Waits until nothing plays any more, at most `limit` seconds. False on time-out.
bool runUntilQuiet(Engine& e, AudioSystem& a, double limit) {
    using clock = std::chrono::steady_clock;
    auto end = clock::now() + std::chrono::duration<double>(limit);
    while (a.voiceCount() > 0) {
        if (clock::now() > end) return false;
        runFor(e, 0.01);
    }
    return true;
}

struct Segment {
    size_t begin = 0, end = 0;
    double seconds(int rate) const { return static_cast<double>(end - begin) / rate; }
};

// Stretches of sound, found from the level over 5-ms windows.
std::vector<Segment> soundingSegments(const std::vector<float>& x, int rate, float threshold) {
    const size_t w = static_cast<size_t>(rate / 200);
    std::vector<Segment> out;
    bool on = false;
    for (size_t i = 0; i + w <= x.size(); i += w) {
        float peak = 0;
        for (size_t j = i; j < i + w; ++j) peak = std::max(peak, std::fabs(x[j]));
        if (peak >= threshold && !on) {
            out.push_back({i, i});
            on = true;
        }
        if (on) out.back().end = i + w;
        if (peak < threshold) on = false;
    }
    return out;
}

double crossingsPerSecond(const std::vector<float>& x, const Segment& s, int rate) {
    int n = 0;
    for (size_t i = s.begin + 1; i < s.end; ++i) n += (x[i - 1] < 0) != (x[i] < 0);
    return n / s.seconds(rate);
}

double rms(const std::vector<float>& x, const Segment& s) {
    // The middle half: away from the mixer's start and end ramps.
    size_t a = s.begin + (s.end - s.begin) / 4, b = s.end - (s.end - s.begin) / 4;
    double sum = 0;
    for (size_t i = a; i < b; ++i) sum += static_cast<double>(x[i]) * x[i];
    return std::sqrt(sum / static_cast<double>(b - a));
}

// Points OpenAL Soft's wave driver at `wav` (for this process only).
void useWaveDriver(const fs::path& dir, const fs::path& wav) {
    fs::path conf = dir / "alsoft.conf";
    std::ofstream(conf) << "[general]\ndrivers = wave\n[wave]\nfile = " << wav.string() << "\n";
    ::setenv("ALSOFT_CONF", conf.c_str(), 1);
    ::setenv("ALSOFT_DRIVERS", "wave", 1);
}

fs::path scratchDir(const char* name) {
    fs::path dir = fs::temp_directory_path() / ("sandbox_audio_" + std::to_string(::getpid()) + "_" + name);
    fs::create_directories(dir);
    return dir;
}

}  // namespace

// The wave driver writes what OpenAL really mixed. Four tones of a 0.4-s 440-Hz clip,
// with silence between: at pitch 1, at pitch 2 (half as long, twice the crossings), at
// pitch 1 under a master volume of 0.25 (a quarter of the level), and as a one-shot at
// 1.6 times full volume (1.6 times the level).
TEST(OpenAL, TheWaveDriverRecordsPitchAndMasterVolumeAsMixed) {
    fs::path dir = scratchDir("wave");
    fs::path wav = dir / "mix.wav";
    fs::remove(wav);

    EXPECT_EXIT(
        {
            useWaveDriver(dir, wav);
            {
                AudioOptions o;
                o.backend = AudioBackendKind::OpenAL;
                AudioFixture f(o);
                if (f.audio->backend() != AudioBackendKind::OpenAL) std::_Exit(2);
                AudioSource& s = f.speaker();
                auto tone = toneClip("tone", 0.4f);
                runFor(f.engine, 0.2);

                s.clip = tone;
                s.play();
                if (!s.isPlaying()) std::_Exit(3);
                if (!runUntilQuiet(f.engine, *f.audio, 2.0)) std::_Exit(4);
                runFor(f.engine, 0.2);

                s.pitch = 2.f;
                s.playOneShot(tone);
                if (!runUntilQuiet(f.engine, *f.audio, 2.0)) std::_Exit(5);
                runFor(f.engine, 0.2);

                s.pitch = 1.f;
                f.audio->setMasterVolume(0.25f);
                s.playOneShot(tone);
                if (!runUntilQuiet(f.engine, *f.audio, 2.0)) std::_Exit(6);
                runFor(f.engine, 0.2);

                // A hard hit asks for more than full volume (a lamp struck at 10 m/s and
                // up): it is played louder, not clipped to 1.
                f.audio->setMasterVolume(1.f);
                s.playOneShot(tone, 1.6f);
                if (!runUntilQuiet(f.engine, *f.audio, 2.0)) std::_Exit(7);
                runFor(f.engine, 0.25);
            }  // the device closes here and the driver finishes the file
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");

    WavData mix = readWav(wav.string());
    ASSERT_GT(mix.sampleRate, 0) << "no readable recording at " << wav;
    ASSERT_FALSE(mix.mono.empty());
    float peak = 0;
    for (float v : mix.mono) peak = std::max(peak, std::fabs(v));
    ASSERT_GT(peak, 0.1f) << "the recording is silent";

    std::vector<Segment> seg = soundingSegments(mix.mono, mix.sampleRate, 0.02f);
    ASSERT_EQ(seg.size(), 4u) << "four tones with silence between them";
    const int rate = mix.sampleRate;
    EXPECT_NEAR(seg[0].seconds(rate), 0.4, 0.05);
    EXPECT_NEAR(seg[1].seconds(rate), 0.2, 0.04);
    EXPECT_NEAR(seg[2].seconds(rate), 0.4, 0.05);
    double z0 = crossingsPerSecond(mix.mono, seg[0], rate), z1 = crossingsPerSecond(mix.mono, seg[1], rate);
    EXPECT_NEAR(z0, 880.0, 40.0) << "a 440-Hz tone crosses zero 880 times a second";
    EXPECT_NEAR(z1 / z0, 2.0, 0.1);
    EXPECT_NEAR(rms(mix.mono, seg[2]) / rms(mix.mono, seg[0]), 0.25, 0.05);
    EXPECT_NEAR(rms(mix.mono, seg[3]) / rms(mix.mono, seg[0]), 1.6, 0.1);
    fs::remove_all(dir);
}

// A positional source is heard from where it is, relative to the main camera, in the
// world's left-handed axes: at +x it is on the right of a camera looking along +z and on
// the left of one turned round. A flat 2D source sits in the middle.
TEST(OpenAL, PositionalSourcesPanAroundTheMainCamera) {
    fs::path dir = scratchDir("pan");
    fs::path wav = dir / "mix.wav";
    fs::remove(wav);

    EXPECT_EXIT(
        {
            useWaveDriver(dir, wav);
            {
                AudioOptions o;
                o.backend = AudioBackendKind::OpenAL;
                AudioFixture f(o);
                if (f.audio->backend() != AudioBackendKind::OpenAL) std::_Exit(2);
                GameObject& cam = f.scene().createObject("camera");
                cam.setTag("MainCamera");
                cam.addComponent<Camera>();
                AudioSource& s = f.speaker();
                s.gameObject().transform().setPosition({2, 0, 0});
                s.minDistance = 2;  // full level at that distance
                auto tone = toneClip("tone", 0.3f);
                runFor(f.engine, 0.2);

                for (int pass = 0; pass < 3; ++pass) {
                    if (pass == 1) cam.transform().setRotation(Quat::euler(0, 180, 0));
                    s.spatialBlend = pass == 2 ? 0.f : 1.f;
                    f.frames(1);  // the listener and the source take their places
                    s.playOneShot(tone);
                    if (!runUntilQuiet(f.engine, *f.audio, 2.0)) std::_Exit(3);
                    runFor(f.engine, 0.2);
                }
                runFor(f.engine, 0.1);
            }
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");

    WavData mix = readWav(wav.string());
    ASSERT_EQ(mix.channels, 2) << "the wave driver mixes in stereo";
    std::vector<Segment> seg = soundingSegments(mix.mono, mix.sampleRate, 0.02f);
    ASSERT_EQ(seg.size(), 3u);
    const auto& left = mix.perChannel[0];
    const auto& right = mix.perChannel[1];
    EXPECT_GT(rms(right, seg[0]), 2.0 * rms(left, seg[0])) << "at +x before the camera: on the right";
    EXPECT_GT(rms(left, seg[1]), 2.0 * rms(right, seg[1])) << "camera turned round: on the left";
    EXPECT_NEAR(rms(left, seg[2]) / rms(right, seg[2]), 1.0, 0.1) << "2D: in the middle";
    fs::remove_all(dir);
}

namespace {
// Brings a sound in late: silent when enabled, at a tenth of full volume `delay`
// seconds after the scene starts. Placed after the source on its object, so the source
// has already asked to play when this silences it.
class LateFadeIn : public ComponentOf<LateFadeIn> {
public:
    float delay = 0.3f;
    void onEnable() override { getComponent<AudioSource>()->volume = 0; }
    void start() override { invoke(&LateFadeIn::fadeIn, delay); }
    void fadeIn() { getComponent<AudioSource>()->volume = 0.1f; }
};
}  // namespace

// What a component sets in the frame a sound is asked for is in place before the first
// sample is mixed: a looping sound silenced in the same frame it started is never heard
// at full volume, and comes in at its new volume when that is set.
TEST(OpenAL, SettingsOfTheStartingFrameApplyBeforeTheFirstSample) {
    fs::path dir = scratchDir("fade");
    fs::path wav = dir / "mix.wav";
    fs::remove(wav);

    EXPECT_EXIT(
        {
            useWaveDriver(dir, wav);
            {
                AudioOptions o;
                o.backend = AudioBackendKind::OpenAL;
                AudioFixture f(o);
                if (f.audio->backend() != AudioBackendKind::OpenAL) std::_Exit(2);
                f.engine.scenes().add("menu", [](Scene& s) {
                    GameObject& o = s.createObject("music");
                    auto& a = o.addComponent<AudioSource>();
                    a.clip = toneClip("theme", 0.5f, 440.f, 0.8f);
                    a.loop = true;
                    o.addComponent<LateFadeIn>();
                });
                runFor(f.engine, 0.2);
                f.engine.loadSceneNow("menu");
                runFor(f.engine, 0.8);
            }
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");

    WavData mix = readWav(wav.string());
    ASSERT_FALSE(mix.mono.empty());
    std::vector<Segment> seg = soundingSegments(mix.mono, mix.sampleRate, 0.01f);
    ASSERT_EQ(seg.size(), 1u) << "one stretch of sound, after the fade-in";
    float peak = 0;
    for (size_t i = seg[0].begin; i < seg[0].end; ++i) peak = std::max(peak, std::fabs(mix.mono[i]));
    EXPECT_LT(peak, 0.8f * 0.1f * 1.2f) << "never louder than a tenth of the clip";
    EXPECT_GT(peak, 0.8f * 0.1f * 0.5f);
    // 0.2 s of silence before the scene, 0.3 s silenced in it.
    EXPECT_GT(static_cast<double>(seg[0].begin) / mix.sampleRate, 0.4);
    fs::remove_all(dir);
}

// With OpenAL's null driver a device opens and clips run and end in real time, as on a
// machine with speakers.
TEST(OpenAL, TheNullDriverPlaysAndEndsClipsInRealTime) {
    EXPECT_EXIT(
        {
            ::setenv("ALSOFT_DRIVERS", "null", 1);
            AudioOptions o;
            o.backend = AudioBackendKind::OpenAL;
            AudioFixture f(o);
            if (f.audio->backend() != AudioBackendKind::OpenAL) std::_Exit(2);
            if (f.audio->deviceName().empty()) std::_Exit(3);
            AudioSource& s = f.speaker();
            s.clip = toneClip("tone", 0.3f);
            s.loop = true;
            s.play();
            runFor(f.engine, 0.45);
            if (!s.isPlaying()) std::_Exit(4);  // looping past its length
            float t = s.time();
            if (t < 0.f || t >= 0.3f) std::_Exit(5);
            s.loop = false;  // takes effect on the playing voice: it ends within one more pass
            if (!runUntilQuiet(f.engine, *f.audio, 1.0)) std::_Exit(6);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

// A machine with no usable sound device: the game still starts, says so once, and
// goes on as the silent backend (which still keeps the record).
TEST(OpenAL, NoDeviceFallsBackToSilenceWithALogLine) {
    EXPECT_EXIT(
        {
            ::setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
            AudioOptions o;
            o.backend = AudioBackendKind::OpenAL;
            AudioFixture f(o);
            if (f.audio->backend() != AudioBackendKind::Silent) std::_Exit(2);
            if (!f.engine.log().contains("runs silently")) std::_Exit(3);
            f.speaker().playOneShot(toneClip("tone", 0.1f));
            if (f.audio->record().size() != 1) std::_Exit(4);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}
