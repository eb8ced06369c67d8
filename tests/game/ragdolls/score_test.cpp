#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/services/AdService.h"
#include "game/ragdolls/magnitudesoma.h"
#include "tests/game/GameWorld.h"
#include "tests/game/ragdolls/RagdollPieces.h"

using namespace eng;
using game::magnitudesoma;
using game::somadasmagnitudes;

namespace {

AudioClipPtr clip(const char* name) {
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    c->samples.assign(4410, 0.f);
    return c;
}

Text& textNamed(GameWorld& w, const char* name) { return *w.scene().find(name)->getComponent<Text>(); }

// A timed-challenge scene: the keeper with its texts, clips, audio source and the
// celebration particles. `builds` counts how often the scene was (re)built.
struct Challenge {
    int builds = 0;
    float startSum = 0;
    bool sixtySeconds = true;

    SceneBuilder builder() {
        return [this](Scene& s) {
            ++builds;
            somadasmagnitudes& k = pieces::keeper(s);
            k.hightext = &pieces::text(s, "High");
            k.timelefttext = &pieces::text(s, "TimeLeft");
            k.newrecord = &pieces::text(s, "NewRecord");
            k.damagetext = &pieces::text(s, "Damage");
            k.damagetext->text = "DAMAGE 0";
            GameObject& party = s.createObject("Confetti");
            party.setActive(false);
            k.congratulationsparticles = &party;
            auto& src = k.gameObject().addComponent<AudioSource>();
            src.playOnAwake = false;
            k.winaudiosource = &src;
            k.applause = clip("applause");
            k.alarmclip = clip("alarm");
            k.invokebool = sixtySeconds;
            k.somamagnitude = startSum;
        };
    }
};

somadasmagnitudes& keeperOf(GameWorld& w) { return w.find<somadasmagnitudes>(); }

}  // namespace

TEST(ScoredBodyTest, ContactAddsItsRelativeSpeedOnceWhateverTheColliders) {
    GameWorld w([](Scene& s) {
        pieces::keeper(s);
        // A target of two colliders (one on a child joins the body): a contact still counts once.
        GameObject& target = pieces::box(s, {0, 1, 0}, {0.5f, 0.5f, 0.5f}, 50, "Target");
        GameObject& extra = s.createObject("Extra", &target);
        extra.transform().setLocalPosition({0, 0.5f, 0});
        extra.addComponent<BoxCollider>().size = {0.5f, 0.5f, 0.5f};
        target.addComponent<magnitudesoma>();
        pieces::ball(s, {0, 1, -2}, {0, 0, 6});
    });
    ASSERT_TRUE(w.until([&] { return keeperOf(w).somamagnitude > 0; }));
    w.frames(1);
    EXPECT_NEAR(keeperOf(w).somamagnitude, 6.f, 0.05f);
    EXPECT_NEAR(w.find<magnitudesoma>().mag, 6.f, 0.05f);
    EXPECT_EQ(w.find<magnitudesoma>().colliders.size(), 2u);
    EXPECT_EQ(textNamed(w, "hurtmagsoma").text, "DAMAGE 6");
}

TEST(ScoredBodyTest, ThePlayersOwnWalkerLeaningOnItScoresNothing) {
    struct Case {
        const char* tag;
        float sum;
    };
    for (Case c : {Case{"Player", 0}, Case{"Untagged", 6}}) {
        GameWorld w([c](Scene& s) {
            pieces::keeper(s);
            pieces::box(s, {0, 1, 0}, {0.5f, 0.5f, 0.5f}, 50, "Target").addComponent<magnitudesoma>();
            pieces::ball(s, {0, 1, -2}, {0, 0, 6}).setTag(c.tag);
        });
        w.seconds(1);
        EXPECT_NEAR(keeperOf(w).somamagnitude, c.sum, 0.05f) << c.tag;
    }
}

TEST(ScoredBodyTest, EveryContactCountsTheFloorAndLimbsAlike) {
    // Two scored bodies meeting both count the contact, and a fall on the floor counts too.
    GameWorld w([](Scene& s) {
        pieces::keeper(s);
        pieces::floor(s);
        GameObject& a = pieces::box(s, {0, 3, 0}, {0.4f, 0.4f, 0.4f}, 5, "A");
        a.addComponent<magnitudesoma>();
        GameObject& b = pieces::ball(s, {0, 3, -2}, {0, 0, 4}, 0.2f, 1, "B");
        b.addComponent<magnitudesoma>();
    });
    ASSERT_TRUE(w.until([&] { return keeperOf(w).somamagnitude > 0; }));
    w.frames(1);
    EXPECT_NEAR(keeperOf(w).somamagnitude, 8.f, 0.1f);
    w.scene().find("A")->getComponent<Rigidbody>()->useGravity = true;
    const float before = keeperOf(w).somamagnitude;
    w.seconds(1.5f);
    EXPECT_GT(keeperOf(w).somamagnitude, before + 3.f);  // landed from about 3 m: about 7 m/s
}

TEST(ScoredBodyTest, DamageTextRoundsHalvesToEven) {
    struct Case {
        float sum;
        const char* shown;
    };
    for (Case c : {Case{2.5f, "DAMAGE 2"}, Case{3.5f, "DAMAGE 4"}, Case{0.4f, "DAMAGE 0"}, Case{7.51f, "DAMAGE 8"},
                   Case{123456.5f, "DAMAGE 123456"}, Case{4.2e9f, "DAMAGE 4200000000"}}) {
        GameWorld w([](Scene& s) {
            pieces::keeper(s);
            pieces::box(s, {0, 1, 0}).addComponent<magnitudesoma>();
        });
        keeperOf(w).somamagnitude = c.sum;
        w.frames(1);
        EXPECT_EQ(textNamed(w, "hurtmagsoma").text, c.shown) << c.sum;
    }
}

// One scored body refreshes the shared text each frame and the others wait; whenever the
// one refreshing is removed, deactivated or disabled, another takes over on the same frame,
// so a text written by someone else or a sum changed elsewhere is still put right.
TEST(ScoredBodyTest, AnotherBodyTakesOverTheDamageTextWhenTheOneShowingItStops) {
    GameWorld w([](Scene& s) {
        pieces::keeper(s);
        for (float x : {0.f, 2.f, 4.f, 6.f}) pieces::box(s, {x, 1, 0}).addComponent<magnitudesoma>();
    });
    w.frames(2);
    auto bodies = w.scene().findComponents<magnitudesoma>();
    ASSERT_EQ(bodies.size(), 4u);
    EXPECT_EQ(std::count_if(bodies.begin(), bodies.end(), [](magnitudesoma* m) { return m->updatesPaused(); }), 3);
    const std::function<void(magnitudesoma&)> stops[] = {
        [&](magnitudesoma& m) { w.scene().destroy(m.gameObject()); },
        [](magnitudesoma& m) { m.gameObject().setActive(false); },
        [](magnitudesoma& m) { m.setEnabled(false); },
    };
    float sum = 10;
    for (const auto& stop : stops) {
        magnitudesoma* showing = keeperOf(w).damageShower.get();
        ASSERT_NE(showing, nullptr);
        stop(*showing);
        w.frames(1);
        textNamed(w, "hurtmagsoma").text = "written by someone else";
        keeperOf(w).somamagnitude = sum;
        w.frames(1);
        EXPECT_EQ(textNamed(w, "hurtmagsoma").text, "DAMAGE " + std::to_string(static_cast<int>(sum)));
        EXPECT_NE(keeperOf(w).damageShower.get(), showing);
        sum += 10;
    }
}

// Scored bodies that come and go (thrown ragdolls) while one body goes on refreshing the
// text leave no lasting trace in the list of those waiting to take over.
TEST(ScoredBodyTest, ScoredBodiesThatComeAndGoDoNotPileUpWaiting) {
    GameWorld w([](Scene& s) {
        pieces::keeper(s);
        pieces::box(s, {0, 1, 0}).addComponent<magnitudesoma>();
    });
    w.frames(1);
    for (int i = 0; i < 1000; ++i) {
        GameObject& b = pieces::box(w.scene(), {2, 1, 0});
        b.addComponent<magnitudesoma>();
        w.frames(1);
        w.scene().destroy(b);
    }
    w.frames(1);
    EXPECT_LT(keeperOf(w).damageWaiting.size(), 200u);
    keeperOf(w).somamagnitude = 7;
    w.frames(1);
    EXPECT_EQ(textNamed(w, "hurtmagsoma").text, "DAMAGE 7");
}

TEST(ScoredBodyTest, SceneWithoutKeeperOrTextScoresNothingAndDoesNotFail) {
    GameWorld w([](Scene& s) {
        pieces::box(s, {0, 1, 0}).addComponent<magnitudesoma>();
        pieces::ball(s, {0, 1, -2}, {0, 0, 6});
    });
    w.seconds(1);
    EXPECT_NEAR(w.find<magnitudesoma>().mag, 6.f, 0.05f);
}

TEST(TimedChallengeTest, ShowsStoredHighscoreAndCountsDownInScaledTime) {
    Challenge c;
    c.sixtySeconds = false;
    GameWorld w(c.builder());
    w.prefs().setFloat("highscore", 12.6f);
    w.engine.loadSceneNow("test");
    w.frames(1);
    EXPECT_EQ(textNamed(w, "High").text, "HIGHSCORE 13");
    EXPECT_FLOAT_EQ(keeperOf(w).highscore, 12.6f);
    w.seconds(10);
    EXPECT_EQ(textNamed(w, "TimeLeft").text, "TIME LEFT 110");
    // Paused, nothing moves; in slow motion it runs at that pace.
    w.engine.time().setTimeScale(0);
    w.seconds(5);
    EXPECT_EQ(textNamed(w, "TimeLeft").text, "TIME LEFT 110");
    w.engine.time().setTimeScale(0.5f);
    w.seconds(10);
    EXPECT_NEAR(keeperOf(w).timeleft, 105.f, 0.05f);
    w.engine.time().setTimeScale(1);
}

TEST(TimedChallengeTest, AlarmSoundsAt54Point8SecondsAtReducedVolume) {
    Challenge c;
    GameWorld w(c.builder());
    w.seconds(54.7f);
    EXPECT_EQ(w.plays("alarm"), 0);
    w.seconds(0.2f);
    ASSERT_EQ(w.plays("alarm"), 1);
    EXPECT_FLOAT_EQ(keeperOf(w).winaudiosource->volume, 0.4f);
}

TEST(TimedChallengeTest, EqualScoreEndsTheRoundOnTimeWithoutARecord) {
    // A fresh store and nothing hit: S = H = 0. The round still ends at 60 s, as one below
    // the record does, and the scene restarts 2 s later; nothing is celebrated or stored.
    Challenge c;
    GameWorld w(c.builder());
    w.seconds(60.05f);
    EXPECT_EQ(textNamed(w, "High").text, "TIME IS OVER");
    EXPECT_EQ(textNamed(w, "Damage").text, "");
    EXPECT_EQ(textNamed(w, "NewRecord").text, "");
    EXPECT_EQ(c.builds, 1);
    w.seconds(2.1f);
    EXPECT_EQ(c.builds, 2);
    EXPECT_EQ(w.plays("applause"), 0);
    EXPECT_FLOAT_EQ(w.prefs().getFloat("highscore", -1), -1);  // never written
    EXPECT_GT(keeperOf(w).timeleft, 59.f);                     // a fresh round
}

TEST(TimedChallengeTest, NewRecordIsStoredCelebratedAndTheSceneRestarts) {
    Challenge c;
    c.startSum = 25.3f;
    GameWorld w(c.builder());
    w.prefs().setFloat("highscore", 10);
    w.engine.loadSceneNow("test");
    ASSERT_EQ(c.builds, 2);

    w.seconds(60.05f);
    somadasmagnitudes& k = keeperOf(w);
    EXPECT_EQ(textNamed(w, "NewRecord").text, "New Record!");
    EXPECT_EQ(textNamed(w, "High").text, "TIME IS OVER");
    EXPECT_EQ(textNamed(w, "Damage").text, "");
    EXPECT_TRUE(w.scene().findPath("Confetti")->activeSelf());
    EXPECT_FLOAT_EQ(w.prefs().getFloat("highscore", 0), 25.3f);  // the unrounded sum
    EXPECT_EQ(w.plays("applause"), 1);

    // The clock restarts from 3 and the sum stays until the reload 2 s later.
    w.seconds(1.9f);
    EXPECT_EQ(c.builds, 2);
    EXPECT_FLOAT_EQ(k.somamagnitude, 25.3f);
    EXPECT_GT(k.timeleft, 0.f);
    w.seconds(0.2f);
    EXPECT_EQ(c.builds, 3);
    EXPECT_EQ(w.plays("applause"), 1);
    // The default "video" advert was ready and shown on the way.
    auto& ads = *w.engine.system<AdService>();
    ASSERT_FALSE(ads.history().empty());
    EXPECT_EQ(ads.history().back().placementId, "video");
    w.frames(1);
    EXPECT_EQ(textNamed(w, "High").text, "HIGHSCORE 25");
}

TEST(TimedChallengeTest, BelowTheRecordTheSumIsZeroedAndTheSceneRestartsWithoutAnAdvert) {
    Challenge c;
    c.startSum = 5;
    PlatformOptions offline;
    offline.adMode = AdMode::NoFill;
    GameWorld w(c.builder(), -1, offline);
    w.prefs().setFloat("highscore", 50);
    w.engine.loadSceneNow("test");

    w.seconds(60.05f);
    EXPECT_FLOAT_EQ(keeperOf(w).somamagnitude, 0.f);
    EXPECT_EQ(textNamed(w, "High").text, "TIME IS OVER");
    w.seconds(0.5f);
    EXPECT_FLOAT_EQ(keeperOf(w).somamagnitude, 0.f);  // zeroed again on every repeat
    EXPECT_EQ(c.builds, 2);
    w.seconds(1.6f);
    EXPECT_EQ(c.builds, 3);
    EXPECT_FLOAT_EQ(w.prefs().getFloat("highscore", 0), 50.f);
    EXPECT_TRUE(w.engine.system<AdService>()->history().empty());
    EXPECT_EQ(w.plays("applause"), 0);
}

TEST(TimedChallengeTest, PauseHoldsTheEndOfChallengeWait) {
    Challenge c;
    c.startSum = 3;
    GameWorld w(c.builder());
    w.seconds(60.05f);
    ASSERT_EQ(textNamed(w, "NewRecord").text, "New Record!");
    w.engine.time().setTimeScale(0);
    w.seconds(5);
    EXPECT_EQ(c.builds, 1);
    w.engine.time().setTimeScale(1);
    w.seconds(2.1f);
    EXPECT_EQ(c.builds, 2);
}

TEST(ScoredBodyTest, SpeedProbeLogsTheBodysSpeedEveryFrame) {
    GameWorld w([](Scene& s) {
        GameObject& moving = pieces::ball(s, {0, 1, 0}, {3, 0, 4}, 0.1f, 1, "Probe");
        moving.addComponent<game::testmagnitude>().rb = moving.getComponent<Rigidbody>();
    });
    w.engine.log().clear();
    w.frames(3);
    int fives = 0;
    for (const auto& line : w.engine.log().lines())
        if (line.text == "5") ++fives;
    EXPECT_EQ(fives, 3);
}
