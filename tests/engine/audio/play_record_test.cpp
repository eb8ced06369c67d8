#include <gtest/gtest.h>

#include "tests/engine/audio/AudioFixture.h"

using namespace eng;

// What the silent backend writes down is what the game's tests rely on: every start,
// with the clip, the source's object, the volume, the pitch at that moment and whether it
// was a one-shot.
TEST(PlayRecord, OneShotsKeepThePitchAndVolumeOfTheirMoment) {
    AudioFixture f;
    auto thud = toneClip("thud", 0.2f);
    AudioSource& s = f.speaker();
    s.volume = 0.5f;
    f.frames(2);

    // A box landing on four contact points: four one-shots at once, each at its own pitch.
    const float pitches[] = {0.8f, 1.2f, 0.65f, 1.6f};
    for (float p : pitches) {
        s.pitch = p;
        s.playOneShot(thud, 2.4f);
    }
    ASSERT_EQ(f.audio->record().size(), 4u);
    EXPECT_EQ(f.audio->voiceCount(), 4);
    for (size_t i = 0; i < 4; ++i) {
        const PlayRecord& r = f.audio->record()[i];
        EXPECT_EQ(r.clip, "thud");
        EXPECT_EQ(r.object, "speaker");
        EXPECT_TRUE(r.oneShot);
        EXPECT_FALSE(r.loop);
        EXPECT_FLOAT_EQ(r.pitch, pitches[i]);
        EXPECT_FLOAT_EQ(r.volume, 0.5f * 2.4f) << "volumes above 1 are kept, not clipped";
        EXPECT_EQ(r.frame, f.engine.time().frameCount());
    }

    s.clip = toneClip("hum", 1.f);
    s.loop = true;
    s.pitch = 1.f;
    s.play();
    ASSERT_EQ(f.audio->record().size(), 5u);
    EXPECT_FALSE(f.audio->record().back().oneShot);
    EXPECT_TRUE(f.audio->record().back().loop);
    EXPECT_EQ(f.audio->record().back().clip, "hum");
}

TEST(PlayRecord, MuteAndMasterVolumeAreWrittenDown) {
    AudioFixture f;
    auto beep = toneClip("beep", 0.1f);
    f.audio->setMasterVolume(0.25f);
    f.speaker().mute = true;
    f.speaker().playOneShot(beep);
    ASSERT_EQ(f.audio->record().size(), 1u);
    EXPECT_TRUE(f.audio->record()[0].mute);
    EXPECT_FLOAT_EQ(f.audio->record()[0].masterVolume, 0.25f);
}

// A long session plays sounds without end: the record keeps only the latest starts.
TEST(PlayRecord, ALongSessionKeepsOnlyTheLatestStarts) {
    AudioFixture f;
    auto tick = toneClip("tick", 0.01f);
    const size_t plays = AudioSystem::kRecordLimit * 3 + 7;
    for (size_t i = 0; i < plays; ++i) {
        f.speaker().volume = static_cast<float>(i % 1000) / 1000.f;
        f.speaker().playOneShot(tick);
    }
    const auto& record = f.audio->record();
    EXPECT_LE(record.size(), AudioSystem::kRecordLimit);
    EXPECT_GE(record.size(), AudioSystem::kRecordLimit / 2);
    EXPECT_FLOAT_EQ(record.back().volume, static_cast<float>((plays - 1) % 1000) / 1000.f) << "the newest is kept";
}

TEST(PlayRecord, NothingIsWrittenWhenRecordingIsOff) {
    AudioOptions o;
    o.keepRecord = false;
    AudioFixture f(o);
    f.speaker().playOneShot(toneClip("beep", 0.1f));
    EXPECT_TRUE(f.audio->record().empty());
    EXPECT_EQ(f.audio->voiceCount(), 1) << "it still plays";
}

// The silent backend runs each voice's clock in real time at its pitch: a clip ends when
// it would have ended on a speaker, and a pitch change while it plays is heard.
TEST(SilentClock, PitchSetsHowLongAClipSounds) {
    struct Case {
        float pitch;
        int framesStillPlaying;  // 0.5 s clip: 30 frames at pitch 1
        int framesDone;
    };
    for (Case c : {Case{1.f, 28, 32}, Case{2.f, 13, 17}, Case{0.5f, 58, 62}}) {
        AudioFixture f;
        AudioSource& s = f.speaker();
        s.clip = toneClip("tone", 0.5f);
        s.pitch = c.pitch;
        s.play();  // asked for between frames: it starts at the next frame's render
        f.frames(c.framesStillPlaying);
        EXPECT_TRUE(s.isPlaying()) << "pitch " << c.pitch;
        EXPECT_NEAR(s.time(), (c.framesStillPlaying - 1) * AudioFixture::kFrame * c.pitch, 0.005f);
        f.frames(c.framesDone - c.framesStillPlaying);
        EXPECT_FALSE(s.isPlaying()) << "pitch " << c.pitch;
        EXPECT_EQ(f.audio->voiceCount(), 0);
        EXPECT_FLOAT_EQ(s.time(), 0.f);
    }
}

TEST(SilentClock, PitchChangedWhilePlayingTakesEffect) {
    AudioFixture f;
    AudioSource& s = f.speaker();
    s.clip = toneClip("tone", 1.f);
    s.play();
    f.frames(30);  // half of it at pitch 1
    s.pitch = 2.f;
    f.frames(14);  // the second half at double speed takes 15 frames
    EXPECT_TRUE(s.isPlaying());
    f.frames(3);
    EXPECT_FALSE(s.isPlaying());
}

// One-shots keep the pitch they were asked for at; the main voice follows the source.
TEST(SilentClock, OneShotsKeepTheirPitchWhenTheSourceChangesIt) {
    AudioFixture f;
    AudioSource& s = f.speaker();
    auto half = toneClip("half", 0.5f);
    s.pitch = 2.f;
    s.playOneShot(half);  // 15 frames of sound
    s.pitch = 0.5f;
    s.playOneShot(half);  // 60 frames
    s.pitch = 1.f;        // changes neither
    f.frames(1 + 17);
    EXPECT_EQ(f.audio->voiceCount(), 1);
    f.frames(40);
    EXPECT_EQ(f.audio->voiceCount(), 1);
    f.frames(5);
    EXPECT_EQ(f.audio->voiceCount(), 0);
}

TEST(SilentClock, LoopsUntilStoppedAndPauseHoldsThePlace) {
    AudioFixture f;
    AudioSource& s = f.speaker();
    s.clip = toneClip("engine", 0.25f);
    s.loop = true;
    s.play();
    f.frames(100);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_LT(s.time(), 0.25f);

    s.pause();
    EXPECT_FALSE(s.isPlaying());
    float held = s.time();
    f.frames(20);
    EXPECT_FLOAT_EQ(s.time(), held);
    EXPECT_EQ(f.audio->voiceCount(), 1);

    s.play();  // resumes: the same voice, no new start
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(f.audio->record().size(), 1u);
    f.frames(1);
    EXPECT_NE(s.time(), held);

    s.stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(f.audio->voiceCount(), 0);
}

TEST(SilentClock, PlayRestartsTheClipFromItsStart) {
    AudioFixture f;
    AudioSource& s = f.speaker();
    s.clip = toneClip("crate", 1.f);
    s.play();
    f.frames(30);
    s.play();
    EXPECT_EQ(f.audio->voiceCount(), 1) << "a source has one main voice";
    f.frames(2);  // started at the first frame's render, one frame of sound since
    EXPECT_NEAR(s.time(), AudioFixture::kFrame, 1e-3f);
    EXPECT_EQ(f.audio->record().size(), 2u);
}

TEST(SilentClock, AudioRunsOnRealTimeWhenTheGameIsFrozen) {
    AudioFixture f;
    AudioSource& s = f.speaker();
    s.clip = toneClip("tone", 0.5f);
    s.play();
    f.engine.time().setTimeScale(0);
    f.frames(40);
    EXPECT_FALSE(s.isPlaying());
}

TEST(Voices, TheOldestOneShotMakesRoomAndTheMainVoiceSurvives) {
    AudioOptions o;
    o.maxVoices = 4;
    AudioFixture f(o);
    AudioSource& s = f.speaker();
    s.clip = toneClip("siren", 2.f);
    s.loop = true;
    s.play();
    for (int i = 0; i < 6; ++i) s.playOneShot(toneClip("hit" + std::to_string(i), 1.f));
    EXPECT_EQ(f.audio->voiceCount(), 4);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(f.audio->record().size(), 7u) << "every start is written down, heard or not";
}

TEST(MasterVolume, ClampedKeptAcrossScenesAndBadValuesIgnored) {
    AudioFixture f;
    EXPECT_FLOAT_EQ(f.audio->masterVolume(), 1.f);
    f.audio->setMasterVolume(0.3f);
    f.engine.loadSceneNow("other");
    EXPECT_FLOAT_EQ(f.audio->masterVolume(), 0.3f);
    f.audio->setMasterVolume(std::nanf(""));
    EXPECT_FLOAT_EQ(f.audio->masterVolume(), 0.3f);
    f.audio->setMasterVolume(7.f);
    EXPECT_FLOAT_EQ(f.audio->masterVolume(), 1.f);
    f.audio->setMasterVolume(-1.f);
    EXPECT_FLOAT_EQ(f.audio->masterVolume(), 0.f);
}

TEST(Install, ASecondInstallReturnsTheFirstSystem) {
    AudioFixture f;
    EXPECT_EQ(&AudioSystem::install(f.engine), f.audio);
    EXPECT_EQ(f.audio->backend(), AudioBackendKind::Silent);
}
