// Interstitials the player does not choose: the opening advert, the timed and the minute
// interstitials, and the banner.
#include <gtest/gtest.h>

#include <functional>

#include "SequenceWorld.h"
#include "game/monetization/ads_for_minutes.h"
#include "game/monetization/adsforbonus.h"
#include "game/monetization/advertisingstart.h"
#include "game/monetization/bannerscript.h"
#include "game/monetization/oncelifetimead.h"

using eng::AdMode;

namespace {

// A screen at build index 1 holding one object with the component `add` puts on it.
struct AdWorld : SequenceWorld {
    explicit AdWorld(const std::function<void(eng::GameObject&)>& add, AdMode mode = AdMode::Finish) {
        place(1, [add](eng::Scene& s) { add(s.createObject("Adverts")); });
        ads().setMode(mode);
        open(1);
    }
    size_t shows() { return ads().history().size(); }
};

}  // namespace

// 2 s after the scene starts the ready advert shows, "once_ad" goes out with 0 and,
// 0.3 s later, build index 4 loads; on a second visit the event carries 0 again.
TEST(OpeningAdvert, ShowsOnceSendsItsEventAndLeadsIntoTheGame) {
    AdWorld w([](eng::GameObject& o) { o.addComponent<game::oncelifetimead>(); });
    w.seconds(1.9f);
    EXPECT_EQ(w.shows(), 0u);
    w.seconds(0.2f);
    ASSERT_EQ(w.shows(), 1u);
    EXPECT_EQ(w.ads().history()[0].placementId, "video");
    ASSERT_EQ(w.analytics().count("once_ad"), 1u);
    EXPECT_EQ(w.analytics().last()->value, 0);
    EXPECT_EQ(w.at(), 1);
    w.find<game::oncelifetimead>().ShowAd();  // once per visit
    w.seconds(0.4f);
    EXPECT_EQ(w.at(), 4);
    EXPECT_EQ(w.shows(), 1u);
    w.open(1);
    w.seconds(2.5f);
    ASSERT_EQ(w.analytics().count("once_ad"), 2u);
    EXPECT_EQ(w.analytics().last()->value, 0);
}

// No advert ever ready (offline, no fill): after a few seconds of real time the game goes
// on to build index 4 without an advert and without the event, even while paused.
TEST(OpeningAdvert, GivesUpOnAnAdvertThatNeverComes) {
    AdWorld w([](eng::GameObject& o) { o.addComponent<game::oncelifetimead>(); }, AdMode::NoFill);
    const float giveUp = w.find<game::oncelifetimead>().giveupseconds;
    w.seconds(2.1f);
    w.engine.time().setTimeScale(0);  // the player paused while waiting
    w.seconds(giveUp - 0.5f);
    EXPECT_EQ(w.at(), 1);
    w.seconds(1.0f);
    EXPECT_EQ(w.at(), 4);
    EXPECT_EQ(w.shows(), 0u);
    EXPECT_EQ(w.analytics().count("once_ad"), 0u);
}

// Content that is not a video (an image placement) is not shown; the game goes on.
TEST(OpeningAdvert, ContentThatIsNotAVideoLeadsOnWithoutAnAdvert) {
    AdWorld w([](eng::GameObject& o) { o.addComponent<game::oncelifetimead>().placementId = "imagead"; });
    w.seconds(2.1f);
    w.frames(1);
    EXPECT_EQ(w.at(), 4);
    EXPECT_EQ(w.shows(), 0u);
    EXPECT_EQ(w.analytics().count("once_ad"), 0u);
}

// With `timeout` at 1 the first check, and so the interstitial, comes 2 s after the
// start; it shows once, and its object goes off for the rest of the scene.
TEST(TimedInterstitial, TheFirstCheckComesTwoSecondsAfterTheStart) {
    AdWorld w([](eng::GameObject& o) { o.addComponent<game::ads_for_minutes>().timeout = 1; });
    w.seconds(1.95f);
    EXPECT_EQ(w.shows(), 0u);
    w.seconds(0.1f);
    ASSERT_EQ(w.shows(), 1u);
    EXPECT_FALSE(w.object("Adverts").activeSelf());
    w.seconds(5);
    EXPECT_EQ(w.shows(), 1u);
}

// A minute of pause at 100 s: the advert comes after 120 s of play, and the pause piles
// up no pending checks (one check routine, however long the pause).
TEST(TimedInterstitial, APauseNeitherCountsDownNorPilesUpChecks) {
    AdWorld w([](eng::GameObject& o) { o.addComponent<game::ads_for_minutes>(); });
    w.seconds(100);
    const size_t routines = w.scene().scheduler().routineCount();
    w.engine.time().setTimeScale(0);
    w.seconds(60);
    EXPECT_EQ(w.scene().scheduler().routineCount(), routines);
    EXPECT_EQ(w.shows(), 0u);
    w.engine.time().setTimeScale(1);
    w.seconds(19.9f);
    EXPECT_EQ(w.shows(), 0u);
    w.seconds(0.2f);
    EXPECT_EQ(w.shows(), 1u);
}

// Every 60 s of play one request of the default placement; none while paused; the time
// scale afterwards is the one in force (slow motion goes on).
TEST(MinuteInterstitial, AsksEveryMinuteOfPlayAndKeepsTheTimeScale) {
    AdWorld w([](eng::GameObject& o) {
        o.addComponent<game::advertisingstart>();  // the minute interstitial relies on it
        o.addComponent<game::adsforbonus>();
    });
    const float before = w.find<game::adsforbonus>().timeleft;
    w.engine.time().setTimeScale(0);
    w.seconds(90);
    EXPECT_EQ(w.find<game::adsforbonus>().timeleft, before);
    EXPECT_EQ(w.shows(), 0u);
    w.engine.time().setTimeScale(0.4f);
    w.seconds(60 / 0.4f + 0.1f);
    ASSERT_EQ(w.shows(), 1u);
    EXPECT_EQ(w.ads().history()[0].placementId, "video");
    EXPECT_FLOAT_EQ(w.engine.time().timeScale(), 0.4f);
}

// The banner shows once its placement is ready (after the service is initialised), and
// stays across scenes until a scene with the hide component starts.
TEST(Banner, ShowsWhenReadyAndStaysUntilAHidingSceneStarts) {
    AdWorld w([](eng::GameObject& o) { o.addComponent<game::bannerscript>(); });
    w.seconds(1);
    EXPECT_FALSE(w.ads().bannerVisible());  // nobody initialised the service yet
    w.object("Adverts").addComponent<game::advertisingstart>();
    w.seconds(0.25f);
    EXPECT_TRUE(w.ads().bannerVisible());
    w.open(5);
    EXPECT_TRUE(w.ads().bannerVisible());
    w.place(6, [](eng::Scene& s) { s.createObject("NoBanner").addComponent<game::bannerscriptnoshow>(); });
    w.open(6);
    EXPECT_FALSE(w.ads().bannerVisible());
}
