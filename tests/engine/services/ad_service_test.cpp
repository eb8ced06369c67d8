#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/services/AdService.h"

using eng::AdContent;
using eng::AdMode;
using eng::AdService;
using eng::ShowResult;

namespace {

// An engine with the ad service and an empty scene, stepped a frame at a time.
struct AdFixture : ::testing::Test {
    AdFixture() {
        engine.log().setEcho(false);
        engine.scenes().add("room", [](eng::Scene&) {});
        engine.loadSceneNow("room");
        ads.initialize("3417589");
    }
    void frame() { engine.frame(1 / 60.f); }

    eng::Engine engine;
    AdService& ads = AdService::install(engine);
    std::vector<ShowResult> results;
    AdService::FinishCallback record = [this](ShowResult r) { results.push_back(r); };
};

// Reports through a presenter the way a sloppy one might: twice, and late.
struct EchoPresenter : eng::AdPresenter {
    std::function<void(ShowResult)> done;
    bool banner = false;
    void present(const eng::AdRequest&, std::function<void(ShowResult)> d) override { done = std::move(d); }
    void showBanner(bool visible) override { banner = visible; }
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
        frame();
        frame();
        EXPECT_EQ(results.size(), 1u);
    }
    ASSERT_EQ(ads.history().size(), 3u);
    EXPECT_EQ(ads.history()[1].result, ShowResult::Skipped);
}

TEST_F(AdFixture, NoContentMeansNothingHappens) {
    ads.setMode(AdMode::NoFill);
    EXPECT_FALSE(ads.isReady(AdService::kVideo));
    EXPECT_FALSE(ads.content(AdService::kRewardedVideo));
    ads.show(AdService::kRewardedVideo, record);
    ads.show();
    ads.setMode(AdMode::Finish);
    ads.show("no such placement", record);
    ads.show(AdService::kBanner, record);  // a banner is not shown full screen
    frame();
    frame();
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(ads.history().empty());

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
    ads.initialize("3417590");
    ads.initialize("3417589", true);
    EXPECT_EQ(ads.gameId(), "3417589");
    EXPECT_FALSE(ads.testMode());
    EXPECT_TRUE(ads.isReady());
}

TEST_F(AdFixture, ShowWhileShowingFailsTheSecondAndFinishesTheFirst) {
    std::vector<ShowResult> second;
    ads.show(AdService::kRewardedVideo, record);
    ads.show(AdService::kVideo, [&](ShowResult r) { second.push_back(r); });
    frame();
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Finished});
    EXPECT_EQ(second, std::vector<ShowResult>{ShowResult::Failed});
}

TEST_F(AdFixture, CallbackMayStartTheNextShow) {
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
    ads.setMode(AdMode::Skip);
    ads.show(AdService::kVideo, record);
    ASSERT_TRUE(presenter.done);
    frame();
    EXPECT_TRUE(results.empty()) << "the presenter has not reported yet";
    presenter.done(ShowResult::Finished);  // the player watched to the end after all
    presenter.done(ShowResult::Skipped);
    frame();
    presenter.done(ShowResult::Failed);
    frame();
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Finished});

    ads.showBanner();
    EXPECT_TRUE(presenter.banner && ads.bannerVisible());
    ads.hideBanner(true);
    EXPECT_FALSE(presenter.banner || ads.bannerVisible());
    ads.setPresenter(nullptr);
}

TEST_F(AdFixture, SceneChangeDropsTheCallbackOfItsComponents) {
    engine.scenes().add("next", [](eng::Scene&) {});
    ads.show(AdService::kRewardedVideo, record);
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
    ads.showBanner();
    EXPECT_TRUE(ads.bannerVisible());
}
