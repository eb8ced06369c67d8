/*
 * Steps the advert overlay and the typed console box through engine frames, feeding them touches,
 * text and keys. The advert tests ask for a show, run frames, then read the list of items drawn
 * and the results a callback has gathered. A result arrives during a later frame, not inside the
 * call that asked, so frames must run before it is checked. The console box goes the other way:
 * frames collect a line, and runPending() executes it between them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/services/AdService.h"
#include "engine/ui/AdOverlay.h"
#include "engine/ui/Button.h"
#include "engine/ui/ConsoleBox.h"
#include "engine/ui/Gui.h"

using eng::AdKind;
using eng::AdRequest;
using eng::ShowResult;

namespace {

// The base fixture is built first, so the engine exists when the overlay is installed into it. The
// result callback captures this fixture, which therefore has to stay in place until a pending
// advert has reported.
struct OverlayFixture : UiFixture {
    OverlayFixture() : overlay(eng::AdOverlay::install(engine)) {}

    // Presents an advert of `kind`; results land in `results`.
    void show(AdKind kind, ShowResult scripted = ShowResult::Finished) {
        AdRequest r;
        r.content.kind = kind;
        r.scripted = scripted;
        overlay.present(r, [this](ShowResult s) { results.push_back(s); });
    }
    // Matches any part of an item's text, and sees nothing new until a frame has drawn it.
    bool drew(const std::string& text) const {
        for (const auto& item : ui.guiItems())
            if (item.text.find(text) != std::string::npos) return true;
        return false;
    }
    // Takes the first button in the list, so it means the skip button only while nothing else
    // draws a GUI button. The pointer refers into that list and should be used before another
    // frame runs.
    const eng::GuiDrawItem* skipButton() const {
        for (const auto& item : ui.guiItems())
            if (item.kind == eng::GuiDrawItem::Kind::Button) return &item;
        return nullptr;
    }

    eng::AdOverlay& overlay;
    std::vector<ShowResult> results;
};

}  // namespace

TEST(AdOverlay, RewardedVideoPlaysToTheEndAndReportsOnce) {
    OverlayFixture f;
    f.show(AdKind::RewardedVideo);
    f.frames();
    EXPECT_TRUE(f.drew("Advertisement"));
    EXPECT_TRUE(f.drew("Reward in 6"));
    EXPECT_EQ(f.skipButton(), nullptr);  // never skippable
    // Counts real time: a paused game does not hold the advert up.
    f.engine.time().setTimeScale(0);
    // Stops just short of six seconds at 60 frames a second; the two frames that follow cross the
    // end, so the check does not hang on rounding at the exact boundary.
    f.frames(6 * 60 - 1);
    EXPECT_TRUE(f.results.empty());
    f.frames(2);
    EXPECT_EQ(f.results, (std::vector<ShowResult>{ShowResult::Finished}));
    f.frames(60);
    EXPECT_EQ(f.results.size(), 1u);
    EXPECT_FALSE(f.drew("Advertisement"));
}

TEST(AdOverlay, SkippableVideoOffersSkipAfterTheDelayAndTappingItSkips) {
    OverlayFixture f;
    f.show(AdKind::Video);
    // 70 frames are about 1.17 s, leaving some 0.83 s of the two-second delay, which is shown
    // rounded up as 1. Another 60 frames take it past the delay.
    f.frames(70);
    EXPECT_TRUE(f.drew("Skip in 1"));
    EXPECT_EQ(f.skipButton(), nullptr);
    f.frames(60);
    const eng::GuiDrawItem* skip = f.skipButton();
    ASSERT_NE(skip, nullptr);
    // GUI rectangles measure y down from the top while pointers measure it up from the bottom, so
    // a centre 40 below the top is tapped at 680.
    eng::Vec2 centre{skip->rect.center().x, 720 - skip->rect.center().y};
    f.tap(0, centre);
    EXPECT_EQ(f.results, (std::vector<ShowResult>{ShowResult::Skipped}));
    f.frames(6 * 60);
    EXPECT_EQ(f.results.size(), 1u);
}

// The service's "skip" answer leaves every kind of advert as soon as a skip is due,
// rewarded videos included, and reports it once.
TEST(AdOverlay, AScriptedSkipLeavesAfterTheSkipDelay) {
    for (AdKind kind : {AdKind::RewardedVideo, AdKind::Video, AdKind::Image}) {
        OverlayFixture f;
        f.show(kind, ShowResult::Skipped);
        // 114 frames, then 12 more, straddle the 120-frame delay with six frames to spare on each
        // side.
        f.frames(2 * 60 - 6);  // not before the delay
        EXPECT_TRUE(f.results.empty()) << static_cast<int>(kind);
        f.frames(12);
        EXPECT_EQ(f.results, (std::vector<ShowResult>{ShowResult::Skipped})) << static_cast<int>(kind);
        f.frames(6 * 60);
        EXPECT_EQ(f.results.size(), 1u);
    }
}

TEST(AdOverlay, FailuresAndOverlappingShowsReportFailedOnce) {
    OverlayFixture f;
    f.show(AdKind::Image, ShowResult::Failed);
    EXPECT_TRUE(f.results.empty());  // never from inside present()
    f.frames();
    EXPECT_EQ(f.results, (std::vector<ShowResult>{ShowResult::Failed}));

    f.results.clear();
    f.show(AdKind::Image);
    // The second request fails by itself and leaves the first running, which is why Failed comes
    // before the image's own Finished.
    f.show(AdKind::Video);  // while one is up
    f.frames();
    EXPECT_EQ(f.results, (std::vector<ShowResult>{ShowResult::Failed}));
    f.frames(4 * 60 + 1);  // the image advert closes by itself
    EXPECT_EQ(f.results, (std::vector<ShowResult>{ShowResult::Failed, ShowResult::Finished}));
}

namespace {
class FullScreenGuiButton : public eng::ComponentOf<FullScreenGuiButton> {
public:
    int clicks = 0;
    // The button's true or false adds as 1 or 0, so this counts the passes that reported a click.
    void onGUI() override { clicks += eng::Gui::button({0, 0, 1280, 720}, "Play"); }
};
}  // namespace

TEST(AdOverlay, WidgetsAndGuiButtonsGetNoPointersWhileAnAdvertIsUp) {
    OverlayFixture f;
    auto& button = f.widget("b", 0, 0, 1280, 720).addComponent<eng::Button>();
    int clicks = 0;
    button.onClick.add([&] { ++clicks; });
    auto& menu = f.scene().createObject("menu").addComponent<FullScreenGuiButton>();
    f.show(AdKind::RewardedVideo);
    f.frames();
    f.tap(0, {640, 360});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(menu.clicks, 0);
    f.frames(6 * 60);
    f.tap(0, {640, 360});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(menu.clicks, 1);

    // A finger held down through the advert's end is no press when it lifts afterwards.
    f.show(AdKind::RewardedVideo);
    f.frames();
    f.press(1, {640, 360});
    f.frames(6 * 60);
    EXPECT_FALSE(f.overlay.showing());
    f.move(1, {650, 360});
    f.release(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(menu.clicks, 1);
    // A fresh press by the same finger counts again, so the block ends with the held touch.
    f.tap(1, {640, 360});
    EXPECT_EQ(clicks, 2);
}

TEST(AdOverlay, BannerStripShowsAndHidesAndKeepsButtonsAboveIt) {
    OverlayFixture f;
    // A button along the bottom edge, as the fire buttons and sticks sit.
    eng::GameObject& button = f.widget("Fire", 0, 0, 200, 80);
    f.overlay.showBanner(true);
    f.frames();
    EXPECT_TRUE(f.drew("play free"));
    // Rounding up makes the check strict: the button must clear even a partly covered row of
    // pixels.
    float strip = std::ceil(f.overlay.bannerPixels());
    EXPECT_GT(strip, 0);
    EXPECT_GE(button.getComponent<eng::RectTransform>()->screenRect().y, strip);
    f.overlay.showBanner(false);
    f.frames();
    EXPECT_FALSE(f.drew("play free"));
    EXPECT_EQ(button.getComponent<eng::RectTransform>()->screenRect().y, 0);
}

TEST(ConsoleBox, TypedLineRunsOnReturnAndShowsTheOutput) {
    UiFixture f;
    std::vector<std::string> ran;
    // Declared after the vector it captures, so the box is destroyed first. Output holding a line
    // break must come back as separate entries, as "one" and "two" do below.
    eng::ConsoleBox box(f.ui, [&](std::string_view line, std::string& out) {
        ran.emplace_back(line);
        out = line == "bad" ? "error: unknown command" : "one\ntwo";
        return line != "bad";
    });
    auto type = [&](std::string_view text) {
        f.engine.input().textEntered(text);
        f.frames();
    };
    // Press and release get a frame each, so the second Return below arrives as a new press.
    auto key = [&](eng::Key k) {
        f.engine.input().keyChanged(k, true);
        f.frames();
        f.engine.input().keyChanged(k, false);
        f.frames();
    };

    type("ignored while closed");
    box.setOpen(true);
    type("`");  // the console key's own character, typed in the frame it opened
    type("pref get Ж");
    EXPECT_EQ(box.line(), "pref get Ж");
    key(eng::Key::Backspace);  // removes the two-byte letter whole
    EXPECT_EQ(box.line(), "pref get ");
    type("x");
    key(eng::Key::Return);
    EXPECT_TRUE(ran.empty());  // never from inside a frame
    box.runPending();
    EXPECT_EQ(ran, (std::vector<std::string>{"pref get x"}));
    EXPECT_EQ(box.line(), "");
    EXPECT_EQ(box.lines(), (std::deque<std::string>{"> pref get x", "one", "two"}));

    type("bad");
    key(eng::Key::Return);
    box.runPending();
    EXPECT_EQ(box.lines().back(), "error: unknown command");
    key(eng::Key::UpArrow);  // history
    EXPECT_EQ(box.line(), "bad");

    // Drawn while open, gone when closed.
    bool drawn = false;
    // A search that may match only at position 0 is a prefix test, so text drawn after the match
    // does not matter.
    for (const auto& i : f.ui.guiItems()) drawn |= i.text.rfind("> bad", 0) == 0;
    EXPECT_TRUE(drawn);
    box.setOpen(false);
    f.frames();
    EXPECT_TRUE(f.ui.guiItems().empty());
}

TEST(AdOverlay, PresentsTheAdServiceShowsAndTheServiceHearsOnce) {
    UiFixture f;
    auto& service = eng::AdService::install(f.engine);
    auto& overlay = eng::AdOverlay::install(f.engine);
    service.initialize("1234567");
    std::vector<ShowResult> heard;
    // The test never calls present() itself: the request has to reach the overlay through the
    // service, and the result has to come back the same way.
    service.show(eng::AdService::kRewardedVideo, [&](ShowResult r) { heard.push_back(r); });
    f.frames();
    EXPECT_TRUE(overlay.showing());
    f.frames(7 * 60);
    EXPECT_FALSE(overlay.showing());
    EXPECT_EQ(heard, (std::vector<ShowResult>{ShowResult::Finished}));

    service.showBanner();
    f.frames();
    EXPECT_TRUE(overlay.bannerShown());
}
