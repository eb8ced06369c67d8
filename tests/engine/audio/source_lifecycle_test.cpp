/*
 * Ties the sounds of an AudioSource to the life of its component, object and scene. The tests
 * start sounds through play(), playOneShot() or a source becoming enabled, then compare two views:
 * voiceCount() for what sounds now and record() for the starts written down so far. Ending a
 * source must bring the voices to zero, while a call that cannot play must leave both untouched.
 */
#include <gtest/gtest.h>

#include "tests/engine/audio/AudioFixture.h"

using namespace eng;

namespace {
// A source that starts silent and a second one, "playing", that is playing a long
// loop and a one-shot.
struct Speakers {
    // Holds the engine in which both sources live. The raw pointers below dangle once their source
    // is destroyed or its scene unloaded, so the test then reads only the voice count.
    AudioFixture f;
    AudioSource* quiet = nullptr;
    AudioSource* playing = nullptr;

    Speakers() {
        quiet = &f.speaker();
        GameObject& o = f.scene().createObject("radio");
        playing = &o.addComponent<AudioSource>();
        // Sources play on awake by default; with that off, the play() below is the main voice's
        // one start.
        playing->playOnAwake = false;
        playing->clip = toneClip("music", 5.f);
        playing->loop = true;
        f.frames(1);
        playing->play();
        playing->playOneShot(toneClip("bang", 3.f));
        // One voice for the loop and one for the one-shot, so a later count of zero proves that
        // both were silenced.
        EXPECT_EQ(f.audio->voiceCount(), 2);
    }
};
}  // namespace

TEST(SourceLifecycle, EverySoundOfASourceStopsWhenItCanNoLongerPlay) {
    // Each way a speaker goes away silences its main voice and its one-shots.
    const std::vector<std::pair<const char*, void (*)(Speakers&)>> ways = {
        {"stop", [](Speakers& s) { s.playing->stop(); }},
        {"disabled", [](Speakers& s) { s.playing->setEnabled(false); }},
        {"object deactivated", [](Speakers& s) { s.playing->gameObject().setActive(false); }},
        {"object destroyed", [](Speakers& s) { s.f.scene().destroy(s.playing->gameObject()); }},
        {"component destroyed", [](Speakers& s) { s.f.scene().destroy(*s.playing); }},
        {"scene changed", [](Speakers& s) { s.f.engine.loadScene("other"); }},
    };
    for (const auto& [what, act] : ways) {
        Speakers s;
        act(s);
        // Destroying and loadScene() wait for the end of the frame, hence one step. At 1/60 s it
        // is far too short for the 3 s one-shot to end by itself.
        s.f.frames(1);
        EXPECT_EQ(s.f.audio->voiceCount(), 0) << what;
    }
}

TEST(SourceLifecycle, PlayOnAwakePlaysEachTimeTheSourceIsEnabled) {
    AudioFixture f;
    GameObject& o = f.scene().createObject("explosionaudio");
    // Inactive before the source is added, so the clip is already set when the source is first
    // enabled.
    o.setActive(false);
    auto& s = o.addComponent<AudioSource>();
    s.clip = toneClip("boom", 2.f);
    f.frames(1);
    EXPECT_TRUE(f.audio->record().empty()) << "an inactive object is silent";

    // No frame is stepped from here on: the sound must start inside setActive() and setEnabled()
    // themselves.
    o.setActive(true);
    ASSERT_EQ(f.audio->record().size(), 1u);
    EXPECT_EQ(f.audio->record()[0].object, "explosionaudio");
    EXPECT_TRUE(s.isPlaying());

    s.setEnabled(false);
    EXPECT_FALSE(s.isPlaying());
    s.setEnabled(true);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(f.audio->record().size(), 2u);
}

TEST(SourceLifecycle, ASourceInTheBuiltSceneWithPlayOnAwakeStartsWithTheScene) {
    AudioFixture f;
    f.engine.scenes().add("lobby", [](Scene& s) {
        // The builder's settings are in place before awake runs, so play on awake already sees the
        // clip and the loop flag.
        auto& a = s.createObject("music").addComponent<AudioSource>();
        a.clip = toneClip("theme", 3.f);
        a.loop = true;
        s.createObject("silent").addComponent<AudioSource>();  // no clip: nothing to play
    });
    f.engine.loadSceneNow("lobby");
    ASSERT_EQ(f.audio->record().size(), 1u);
    EXPECT_EQ(f.audio->record()[0].clip, "theme");
}

TEST(SourceLifecycle, ADisabledSourcePlaysNothingAndSaysSo) {
    AudioFixture f;
    AudioSource& s = f.speaker();
    s.clip = toneClip("tone", 1.f);
    s.setEnabled(false);
    s.play();
    s.playOneShot(s.clip);
    EXPECT_TRUE(f.audio->record().empty());
    EXPECT_EQ(f.audio->voiceCount(), 0);
    EXPECT_TRUE(f.engine.log().contains("can't play"));
}

TEST(SourceLifecycle, EmptyClipsAndBadScalesPlayNothing) {
    AudioFixture f;
    AudioSource& s = f.speaker();
    s.play();  // no clip
    s.playOneShot(nullptr);
    // A NaN scale would make the volume NaN as well, so the start is refused just like one without
    // a clip.
    s.playOneShot(toneClip("tone", 1.f), std::nanf(""));
    EXPECT_TRUE(f.audio->record().empty());
    EXPECT_EQ(f.audio->voiceCount(), 0);
}

// Templates copy settings only: each copy plays on its own voice and the template
// itself, outside the live scene, never plays.
TEST(SourceLifecycle, CopiesOfATemplatePlayOnTheirOwnVoices) {
    AudioFixture f;
    GameObject& tpl = f.scene().templates().createObject("grenade");
    auto& src = tpl.addComponent<AudioSource>();
    src.clip = toneClip("burst", 1.f);
    src.pitch = 1.3f;
    src.volume = 0.7f;
    f.frames(1);
    src.play();
    EXPECT_TRUE(f.audio->record().empty());

    // instantiate() enables the copy at once, so both starts are on record, with the template's
    // pitch and volume, before any frame runs.
    GameObject& a = f.scene().instantiate(tpl);
    GameObject& b = f.scene().instantiate(tpl);
    ASSERT_EQ(f.audio->record().size(), 2u);
    EXPECT_FLOAT_EQ(f.audio->record()[0].pitch, 1.3f);
    EXPECT_FLOAT_EQ(f.audio->record()[0].volume, 0.7f);
    EXPECT_EQ(f.audio->voiceCount(), 2);

    AudioSource& sa = *a.getComponent<AudioSource>();
    AudioSource& sb = *b.getComponent<AudioSource>();
    EXPECT_NE(sa.mainVoice(), sb.mainVoice());
    sa.stop();
    EXPECT_FALSE(sa.isPlaying());
    EXPECT_TRUE(sb.isPlaying());

    // Copying a playing live object copies the settings, not the sound.
    GameObject& c = f.scene().instantiate(b);
    EXPECT_TRUE(c.getComponent<AudioSource>()->isPlaying()) << "it plays on awake by itself";
    EXPECT_NE(c.getComponent<AudioSource>()->mainVoice(), sb.mainVoice());
}

TEST(SourceLifecycle, WithoutAnAudioSystemSourcesAreSilentNoOps) {
    Engine engine;
    engine.scenes().add("bare", [](Scene& s) {
        auto& a = s.createObject("speaker").addComponent<AudioSource>();
        // Play on awake is still on, so loading the scene already tries to play without an audio
        // system, before the explicit calls below.
        a.clip = toneClip("tone", 1.f);
    });
    ASSERT_TRUE(engine.loadSceneNow("bare"));
    AudioSource& a = *engine.scene().find("speaker")->getComponent<AudioSource>();
    a.play();
    a.playOneShot(a.clip);
    engine.frame(1 / 60.f);
    EXPECT_FALSE(a.isPlaying());
    EXPECT_FLOAT_EQ(a.time(), 0.f);
}

TEST(SourceLifecycle, FieldsAreReflectedForTheConsole) {
    struct Names : Reflector {
        // Both visit() overloads fill one list, so the comparison also fixes the order across
        // floats and bools. Adding or moving a reflected field means changing the expected list.
        std::vector<std::string> fields, ops;
        void visit(std::string_view n, float&) override { fields.emplace_back(n); }
        void visit(std::string_view n, bool&) override { fields.emplace_back(n); }
        void visitOperation(std::string_view n, const std::function<void()>&) override { ops.emplace_back(n); }
    } names;
    AudioSource s;
    s.reflect(names);
    EXPECT_EQ(names.fields, (std::vector<std::string>{"volume", "pitch", "loop", "playOnAwake", "mute", "spatialBlend",
                                                      "minDistance", "maxDistance"}));
    EXPECT_EQ(names.ops, (std::vector<std::string>{"play", "stop", "pause"}));
}
