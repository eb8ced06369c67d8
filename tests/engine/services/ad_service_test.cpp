/*
 * Checks when and how often the ad service reports the end of a show, and what it does to the
 * running game. The fixture installs the service in a real engine and collects results through
 * record; frame() then moves everything on, since results are delivered on a later frame and not
 * inside show(). Without a presenter the chosen mode decides the outcome, while with an
 * EchoPresenter the test itself reports by calling done. Listener callbacks are checked at the end
 * through a component living in a scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/services/AdService.h"

using eng::AdMode;
using eng::AdService;
using eng::ShowResult;

namespace {

// An engine with the ad service and an empty scene, stepped a frame at a time.
struct AdFixture : ::testing::Test {
    // Runs after the member initialisers, so engine and ads are ready here. Each test therefore
    // starts initialised, with an empty scene loaded.
    AdFixture() {
        engine.log().setEcho(false);
        engine.scenes().add("room", [](eng::Scene&) {});
        engine.loadSceneNow("room");
        ads.initialize("3417589");
    }
    void frame() { engine.frame(1 / 60.f); }

    // Comes before ads because install() needs a constructed engine, and is destroyed after the
    // members below it.
    eng::Engine engine;
    AdService& ads = AdService::install(engine);
    std::vector<ShowResult> results;
    AdService::FinishCallback record = [this](ShowResult r) { results.push_back(r); };
};

// Reports through a presenter the way a sloppy one might: twice, and late.
struct EchoPresenter : eng::AdPresenter {
    // Keeps the service's report function after present() returns, so a test can call it whenever
    // and as often as it likes.
    std::function<void(ShowResult)> done;
    bool banner = false;
    int dismissed = 0;
    void present(const eng::AdRequest&, std::function<void(ShowResult)> d) override { done = std::move(d); }
    void showBanner(bool visible) override { banner = visible; }
    void dismiss() override { ++dismissed; }
};

// Counts the frames in which the scene ran.
struct FrameCounter : eng::ComponentOf<FrameCounter> {
    int updates = 0;
    void update() override { ++updates; }
};

}  // namespace

TEST_F(AdFixture, EachModeCallsBackExactlyOnceOnALaterFrame) {
    const std::pair<AdMode, ShowResult> cases[] = {{AdMode::Finish, ShowResult::Finished},
                                                   {AdMode::Skip, ShowResult::Skipped},
                                                   {AdMode::Fail, ShowResult::Failed}};
    for (auto [mode, expected] : cases) {
        results.clear();
        ads.setMode(mode);
        ads.show(AdService::kRewardedVideo, record);
        EXPECT_TRUE(results.empty()) << "never from inside show()";
        frame();
        ASSERT_EQ(results.size(), 1u) << toString(mode);
        EXPECT_EQ(results[0], expected);
        // Two spare frames would bring out a repeated callback.
        frame();
        frame();
        EXPECT_EQ(results.size(), 1u);
    }
    // Clearing results does not touch the service's own history, which holds the three shows in
    // order; index 1 is the skipped one.
    ASSERT_EQ(ads.history().size(), 3u);
    EXPECT_EQ(ads.history()[1].result, ShowResult::Skipped);
}

TEST_F(AdFixture, NoContentMeansNothingHappens) {
    ads.setMode(AdMode::NoFill);
    EXPECT_FALSE(ads.isReady(AdService::kVideo));
    EXPECT_FALSE(ads.content(AdService::kRewardedVideo));
    ads.show(AdService::kRewardedVideo, record);
    ads.show();
    // Content is available again, so the next two calls can only come to nothing because of the
    // placement they name.
    ads.setMode(AdMode::Finish);
    ads.show("no such placement", record);
    ads.show(AdService::kBanner, record);  // a banner is not shown full screen
    frame();
    frame();
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(ads.history().empty());

    // A second engine whose service never gets initialize(): it must report nothing ready and
    // offer no content.
    eng::Engine fresh;
    AdService& uninitialised = AdService::install(fresh);
    EXPECT_FALSE(uninitialised.isReady(AdService::kVideo));
    EXPECT_FALSE(uninitialised.content(AdService::kVideo));
}

TEST_F(AdFixture, ContentDescribesThePlacement) {
    auto rewarded = ads.content(AdService::kRewardedVideo);
    auto image = ads.content(AdService::kImage);
    auto banner = ads.content(AdService::kBanner);
    ASSERT_TRUE(rewarded && image && banner);
    EXPECT_TRUE(rewarded->isVideo());
    EXPECT_FALSE(rewarded->skippable());
    EXPECT_TRUE(ads.content(AdService::kVideo)->skippable());
    EXPECT_FALSE(image->isVideo());
    EXPECT_TRUE(image->isShowable());
    EXPECT_FALSE(banner->isShowable());
}

TEST_F(AdFixture, RepeatedInitialisationKeepsTheFirstIdentifier) {
    // One call brings a different identifier, the next the same identifier with test mode on;
    // neither may change what the fixture set.
    ads.initialize("3417590");
    ads.initialize("3417589", true);
    EXPECT_EQ(ads.gameId(), "3417589");
    EXPECT_FALSE(ads.testMode());
    EXPECT_TRUE(ads.isReady());
}

TEST_F(AdFixture, ShowWhileShowingFailsTheSecondAndFinishesTheFirst) {
    std::vector<ShowResult> second;
    ads.show(AdService::kRewardedVideo, record);
    // The second show must not replace the first or wait behind it: its own callback gets Failed,
    // while the running show still ends normally.
    ads.show(AdService::kVideo, [&](ShowResult r) { second.push_back(r); });
    frame();
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Finished});
    EXPECT_EQ(second, std::vector<ShowResult>{ShowResult::Failed});
}

TEST_F(AdFixture, CallbackMayStartTheNextShow) {
    // Calls show() from inside a finish callback, so the service must cope with being re-entered
    // while it delivers a result. The nested show reports on the second frame; only the number of
    // results is checked here.
    ads.show(AdService::kVideo, [&](ShowResult r) {
        results.push_back(r);
        ads.show(AdService::kRewardedVideo, record);
    });
    frame();
    frame();
    EXPECT_EQ(results.size(), 2u);
}

TEST_F(AdFixture, PresenterReportsArePassedOnOnce) {
    EchoPresenter presenter;
    ads.setPresenter(&presenter);
    // The mode says Skip but the presenter will report Finished, which shows that a presenter's
    // report overrides the mode.
    ads.setMode(AdMode::Skip);
    ads.show(AdService::kVideo, record);
    ASSERT_TRUE(presenter.done);
    frame();
    EXPECT_TRUE(results.empty()) << "the presenter has not reported yet";
    presenter.done(ShowResult::Finished);  // the player watched to the end after all
    // One surplus report arrives before the first result is delivered and another after it; both
    // must be dropped, leaving the single Finished.
    presenter.done(ShowResult::Skipped);
    frame();
    presenter.done(ShowResult::Failed);
    frame();
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Finished});

    ads.showBanner();
    EXPECT_TRUE(presenter.banner && ads.bannerVisible());
    ads.hideBanner(true);
    EXPECT_FALSE(presenter.banner || ads.bannerVisible());
    // The presenter is a local that dies before the fixture's engine and service, so it is
    // detached while still alive.
    ads.setPresenter(nullptr);
}

TEST_F(AdFixture, SceneChangeDropsTheCallbackOfItsComponents) {
    engine.scenes().add("next", [](eng::Scene&) {});
    ads.show(AdService::kRewardedVideo, record);
    // The scene changes between show() and the frame that would deliver the result. A callback may
    // point into components of the old scene, so it must not run afterwards.
    engine.loadSceneNow("next");
    frame();
    frame();
    EXPECT_TRUE(results.empty());
    // The service is free again for the new scene.
    ads.show(AdService::kRewardedVideo, record);
    frame();
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(AdFixture, BannerNeedsFill) {
    ads.setMode(AdMode::NoFill);
    ads.showBanner();
    EXPECT_FALSE(ads.bannerVisible());
    ads.setMode(AdMode::Finish);
    // The call made without fill left the banner hidden, so it is asked for again once content is
    // back.
    ads.showBanner();
    EXPECT_TRUE(ads.bannerVisible());
}

TEST_F(AdFixture, TheGameDoesNotRunUnderAPresentedAdvertAndResumesAtItsTimeScale) {
    FrameCounter& counter = engine.scene().createObject("counter").addComponent<FrameCounter>();
    EchoPresenter presenter;
    ads.setPresenter(&presenter);
    engine.time().setTimeScale(0.4f);  // slow motion the player paid for
    frame();
    int before = counter.updates;
    // Scaled game time is compared exactly later on: while the advert is up it may not move even
    // by a rounding error.
    double scaled = engine.time().time();
    ads.show(AdService::kRewardedVideo, record);
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_EQ(counter.updates, before);
    EXPECT_EQ(engine.time().time(), scaled);
    EXPECT_TRUE(engine.time().suspended());
    presenter.done(ShowResult::Finished);
    // The suspension ends inside the report itself, whereas the result waits for the next frame,
    // which also runs the scene once.
    EXPECT_FALSE(engine.time().suspended());
    frame();
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Finished});
    EXPECT_EQ(counter.updates, before + 1);
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 0.4f);
    // Just one frame of 1/60 s at scale 0.4 has passed, about 0.0067 s; the 30 frames under the
    // advert are not made up afterwards.
    EXPECT_NEAR(engine.time().time() - scaled, 0.4 / 60, 1e-6);
    ads.setPresenter(nullptr);
}

TEST_F(AdFixture, AnAdvertThatNeverReportsIsGivenUpAndTheGameGoesOn) {
    FrameCounter& counter = engine.scene().createObject("counter").addComponent<FrameCounter>();
    EchoPresenter presenter;
    ads.setPresenter(&presenter);
    ads.show(AdService::kVideo, record);
    int frames = 0;
    // The limit of 3600 frames, one minute of engine time, keeps the test from hanging if the
    // service never gives up; giveUpSeconds has to be shorter than that.
    while (results.empty() && frames < 60 * 60) {
        frame();
        ++frames;
    }
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Failed});
    EXPECT_NEAR(frames / 60.f, ads.giveUpSeconds, 0.1f);
    EXPECT_EQ(presenter.dismissed, 1);
    EXPECT_FALSE(engine.time().suspended());
    EXPECT_FALSE(ads.showing());
    // The presenter still holds the old report function, so calling it now must neither add a
    // result nor halt the scene.
    presenter.done(ShowResult::Finished);  // a report after giving up is not heard
    int ran = counter.updates;
    frame();
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(counter.updates, ran + 1);
    ads.setPresenter(nullptr);
}

TEST_F(AdFixture, HeadlessShowsDoNotSuspendTheGame) {
    // No presenter is set, so nothing covers the game and it has no reason to pause.
    ads.show(AdService::kRewardedVideo, record);
    EXPECT_FALSE(engine.time().suspended());
    frame();
    EXPECT_EQ(results.size(), 1u);
}

namespace {

// Hears the service's listener callbacks, bound when its scene starts.
struct AdListener : eng::ComponentOf<AdListener> {
    std::vector<std::string> ready, started, finished;
    void start() override {
        AdService& a = eng::ads(engine());
        a.onReady.add(this, &AdListener::onReady);
        a.onStart.add(this, &AdListener::onStart);
        a.onFinish.add(this, &AdListener::onFinish);
    }
    void onReady(std::string_view p) { ready.emplace_back(p); }
    void onStart(std::string_view p) { started.emplace_back(p); }
    void onFinish(std::string_view p, ShowResult r) {
        finished.push_back(std::string(p) + " " + std::string(toString(r)));
    }
};

}  // namespace

// Readiness is reported once per placement when content is there, again when a fill
// returns and again to the next scene's listeners; starts and ends of shows are reported
// beside the finish callback.
TEST_F(AdFixture, ListenersHearReadinessStartsAndEnds) {
    engine.scenes().add("listening", [](eng::Scene& s) { s.createObject("listener").addComponent<AdListener>(); });
    // Compared as a whole vector, so the order of the placements matters as well as each appearing
    // just once.
    const std::vector<std::string> all{"rewardedVideo", "video", "imagead", "banner"};
    engine.loadSceneNow("listening");
    frame();
    frame();
    AdListener* l = engine.scene().findComponent<AdListener>();
    EXPECT_EQ(l->ready, all);

    // One frame without fill, then one with it: the four placements are announced again, making 4
    // + 4 = 8.
    ads.setMode(AdMode::NoFill);
    frame();
    ads.setMode(AdMode::Finish);
    frame();
    EXPECT_EQ(l->ready.size(), 8u);

    ads.show(AdService::kRewardedVideo, record);
    frame();
    EXPECT_EQ(l->started, std::vector<std::string>{"rewardedVideo"});
    EXPECT_EQ(l->finished, std::vector<std::string>{"rewardedVideo Finished"});
    EXPECT_EQ(results.size(), 1u);

    engine.loadSceneNow("listening");
    frame();
    // Reloading replaced the scene and its components, so the old pointer must not be used. The
    // new listener starts with empty lists and still hears every placement.
    l = engine.scene().findComponent<AdListener>();
    EXPECT_EQ(l->ready, all);
}
