#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Event.h"
#include "engine/services/AdPresenter.h"
#include "engine/services/AdTypes.h"

namespace eng {

class Engine;
class Log;
class Time;

// The game's advertising service: the interface of a mobile ad SDK, answered by the
// engine itself (scripted headless, shown by an AdPresenter windowed).
//
// Placements: "rewardedVideo" (a rewarded video), "video" (a skippable video, the
// default placement), "imagead" (an image advert) and "banner". A placement has content
// and is ready once the service is initialised and its mode is not NoFill.
//
// show(): a placement without content (not initialised, NoFill, unknown name, a banner)
// does nothing at all and never calls back. Otherwise the finish callback is called
// exactly once, on a later frame (never from inside show()): at the start of the next
// frame headless, when the presenter reports windowed. A show asked for while another
// is on screen fails (callback with Failed, next frame). When the scene unloads before a
// result arrives, the callback is dropped unheard, as it belongs to a component of that
// scene; everything else calls back once.
//
// While a presenter has a full-screen advert up the game is suspended (Time::suspended:
// no scaled time, no scene hooks) and resumes at the time scale it had. A presenter that
// has not reported after `giveUpSeconds` of real time is dismissed and the show reported
// Failed, so a stuck or missing advert never holds the player.
//
// The listener callbacks of an ad SDK, for components that bind to them (their listeners
// belong to the active scene and are dropped when it unloads):
//   onReady(placement)          at the end of a frame, when a placement has content again:
//                               after initialisation, when a fill returns, and once more
//                               for each new scene, so components that bind to it when
//                               their scene starts hear it too;
//   onStart(placement)          when a show begins;
//   onFinish(placement, result) when a show ends, right before its finish callback.
class AdService : public EngineSystem {
public:
    using FinishCallback = std::function<void(ShowResult)>;

    static constexpr std::string_view kRewardedVideo = "rewardedVideo";
    static constexpr std::string_view kVideo = "video";
    static constexpr std::string_view kImage = "imagead";
    static constexpr std::string_view kBanner = "banner";
    static constexpr std::string_view kDefaultPlacement = kVideo;

    explicit AdService(Log* log = nullptr, AdMode mode = AdMode::Finish, Time* time = nullptr);

    // Real seconds a presented advert may stay up without a report (longer than any advert).
    float giveUpSeconds = 40;

    static AdService& install(Engine& engine, AdMode mode = AdMode::Finish);

    // Repeating it, with either game identifier, is harmless: the first one stays.
    void initialize(std::string_view gameId, bool testMode = false);
    bool isInitialized() const { return initialized_; }
    const std::string& gameId() const { return gameId_; }
    bool testMode() const { return testMode_; }

    bool isReady(std::string_view placementId = kDefaultPlacement) const;
    // The placement's content, or none.
    std::optional<AdContent> content(std::string_view placementId) const;

    // Shows the content; see the class comment for when `onFinish` runs. An empty
    // callback shows without asking for a result.
    void show(const AdContent& content, FinishCallback onFinish = {});
    void show(std::string_view placementId, FinishCallback onFinish = {});
    // Shows the default placement without a result.
    void show();

    void showBanner(std::string_view placementId = kBanner);
    // `destroy` also drops the banner's content; either way the strip is gone.
    void hideBanner(bool destroy = false);
    bool bannerVisible() const { return bannerVisible_; }

    AdMode mode() const { return mode_; }
    void setMode(AdMode mode) { mode_ = mode; }
    // Not owned; null shows headless. Must outlive its registration.
    void setPresenter(AdPresenter* presenter) { presenter_ = presenter; }

    bool showing() const { return current_.has_value(); }
    // Every show that ran, with its placement and result, in order (tests, the console).
    struct ShowRecord {
        std::string placementId;
        ShowResult result;
    };
    const std::vector<ShowRecord>& history() const { return history_; }

    Event<std::string_view> onReady;
    Event<std::string_view> onStart;
    Event<std::string_view, ShowResult> onFinish;

    // ---- frame hooks ----
    void beginFrame() override;
    void endFrame() override;
    void sceneUnloading(Scene&) override;

private:
    struct Pending {
        uint64_t token;
        AdContent content;
        FinishCallback callback;
        std::optional<ShowResult> result;  // known: delivered at the next beginFrame
        float elapsed = 0;                 // real seconds on a presenter's screen
    };
    ShowResult scriptedResult() const;
    void finish(uint64_t token, ShowResult result);
    void suspendGame(bool on);

    Log* log_;
    AdMode mode_;
    Time* time_;
    AdPresenter* presenter_ = nullptr;
    bool initialized_ = false;
    bool testMode_ = false;
    std::string gameId_;
    bool bannerVisible_ = false;
    uint64_t nextToken_ = 1;
    std::optional<Pending> current_;
    // Shows refused while another was on screen: Failed at the next frame.
    std::vector<FinishCallback> refused_;
    std::vector<ShowRecord> history_;
    // Placements reported ready to the listeners of this scene and still ready.
    std::vector<std::string> reportedReady_;
    void reportReadiness();
};

// The engine's ad service (installPlatform adds it; without it, one is added).
AdService& ads(Engine& engine);

}  // namespace eng
