/*
 * Runs at most one full-screen advert at a time and hands its result to the game from
 * beginFrame(). show() stores the show in current_; the result comes from the mode when there is
 * no presenter, otherwise from finish() or the time limit in beginFrame(). Whichever comes first
 * fills in the result, and beginFrame() then empties current_ and tells the listeners and the
 * callback. Readiness is announced separately, from endFrame().
 */
#include "engine/services/AdService.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/services/Log.h"
#include "engine/time/Time.h"

namespace eng {

std::string_view toString(ShowResult r) {
    switch (r) {
        case ShowResult::Finished: return "Finished";
        case ShowResult::Skipped: return "Skipped";
        case ShowResult::Failed: return "Failed";
    }
    return "Failed";
}

std::string_view toString(AdMode m) {
    switch (m) {
        case AdMode::Finish: return "finish";
        case AdMode::Skip: return "skip";
        case AdMode::Fail: return "fail";
        case AdMode::NoFill: return "nofill";
    }
    return "finish";
}

std::optional<AdMode> adModeFromName(std::string_view name) {
    // Matching against toString() gives both directions one spelling. Case counts: "skip" is
    // found, "Skip" is not.
    for (AdMode m : {AdMode::Finish, AdMode::Skip, AdMode::Fail, AdMode::NoFill})
        if (toString(m) == name) return m;
    return std::nullopt;
}

namespace {
std::optional<AdKind> kindOf(std::string_view placement) {
    if (placement == AdService::kRewardedVideo) return AdKind::RewardedVideo;
    if (placement == AdService::kVideo) return AdKind::Video;
    if (placement == AdService::kImage) return AdKind::Image;
    if (placement == AdService::kBanner) return AdKind::Banner;
    return std::nullopt;
}
}  // namespace

AdService::AdService(Log* log, AdMode mode, Time* time) : log_(log), mode_(mode), time_(time) {}

AdService& AdService::install(Engine& engine, AdMode mode) {
    // A service already installed keeps its own mode; the argument counts only when one is added
    // here.
    if (AdService* a = engine.system<AdService>()) return *a;
    return engine.addSystem<AdService>(&engine.log(), mode, &engine.time());
}

void AdService::initialize(std::string_view gameId, bool testMode) {
    if (initialized_) return;
    initialized_ = true;
    gameId_ = gameId;
    testMode_ = testMode;
    if (log_) log_->info("ads: initialised with game " + gameId_);
}

bool AdService::isReady(std::string_view placementId) const { return content(placementId).has_value(); }

std::optional<AdContent> AdService::content(std::string_view placementId) const {
    if (!initialized_ || mode_ == AdMode::NoFill) return std::nullopt;
    std::optional<AdKind> kind = kindOf(placementId);
    if (!kind) return std::nullopt;
    return AdContent{std::string(placementId), *kind};
}

ShowResult AdService::scriptedResult() const {
    switch (mode_) {
        case AdMode::Finish: return ShowResult::Finished;
        case AdMode::Skip: return ShowResult::Skipped;
        default: return ShowResult::Failed;
    }
}

// The parameter onFinish hides the event of the same name here; beginFrame() is where the event is
// invoked.
void AdService::show(const AdContent& c, FinishCallback onFinish) {
    // Content handed out earlier may have gone since (no fill now, or never issued).
    if (!content(c.placementId) || !c.isShowable()) return;
    if (current_) {
        if (log_) log_->info("ads: " + c.placementId + " refused, another advert is showing");
        // The refusal enters the history at once, ahead of the show still on screen, while its
        // callback waits for the next beginFrame().
        history_.push_back({c.placementId, ShowResult::Failed});
        if (onFinish) refused_.push_back(std::move(onFinish));
        return;
    }
    uint64_t token = nextToken_++;
    // Set before onStart runs, so a listener that calls show() is refused instead of replacing
    // this show.
    current_ = Pending{token, c, std::move(onFinish), std::nullopt};
    if (log_) log_->info("ads: showing " + c.placementId);
    onStart.invoke(c.placementId);
    if (presenter_) {
        suspendGame(true);
        presenter_->present(AdRequest{c, scriptedResult()}, [this, token](ShowResult r) { finish(token, r); });
    } else {
        // The mode is read now, so a later setMode() does not alter how this show ends.
        current_->result = scriptedResult();
    }
}

void AdService::show(std::string_view placementId, FinishCallback onFinish) {
    if (std::optional<AdContent> c = content(placementId)) show(*c, std::move(onFinish));
}

void AdService::show() { show(kDefaultPlacement); }

// The token ties a report to its show: if show 1 was given up and show 2 is running, a late report
// with token 1 changes nothing. An accepted result stays in current_, so new shows are refused
// until beginFrame() delivers it.
void AdService::finish(uint64_t token, ShowResult result) {
    // Late or repeated reports of a show that is over are ignored.
    if (!current_ || current_->token != token || current_->result) return;
    current_->result = result;
    suspendGame(false);
}

void AdService::suspendGame(bool on) {
    if (time_) time_->setSuspended(on);
}

// Announces changes, not states: a placement is remembered once announced and forgotten when it
// loses its content, so a returning fill is announced again.
void AdService::reportReadiness() {
    for (std::string_view p : {kRewardedVideo, kVideo, kImage, kBanner}) {
        auto it = std::find(reportedReady_.begin(), reportedReady_.end(), p);
        if (!isReady(p)) {
            if (it != reportedReady_.end()) reportedReady_.erase(it);
        } else if (it == reportedReady_.end()) {
            reportedReady_.emplace_back(p);
            onReady.invoke(p);
        }
    }
}

void AdService::beginFrame() {
    // Taken out first, since a callback may call show() and be refused again; that entry then
    // waits for the next frame.
    std::vector<FinishCallback> refused = std::move(refused_);
    refused_.clear();
    for (FinishCallback& cb : refused) cb(ShowResult::Failed);
    if (current_ && !current_->result && presenter_ && time_) {
        // Unscaled, because the game's own time is suspended meanwhile. At the default limit of 40
        // and 0.5 s per frame, the 80th frame gives up.
        current_->elapsed += time_->unscaledDeltaTime();
        if (current_->elapsed >= giveUpSeconds) {
            if (log_) log_->warning("ads: " + current_->content.placementId + " gave no result in time, given up");
            // Filled in before dismiss(), so a report made from inside it is ignored. The code
            // below delivers Failed in this same call.
            current_->result = ShowResult::Failed;
            suspendGame(false);
            presenter_->dismiss();
        }
    }
    if (!current_ || !current_->result) return;
    // Take the show out first: the callback may start the next one.
    Pending done = std::move(*current_);
    current_.reset();
    history_.push_back({done.content.placementId, *done.result});
    if (log_) log_->info("ads: " + done.content.placementId + " " + std::string(toString(*done.result)));
    onFinish.invoke(done.content.placementId, *done.result);
    if (done.callback) done.callback(*done.result);
}

void AdService::endFrame() { reportReadiness(); }

void AdService::sceneUnloading(Scene&) {
    if (current_ && current_->callback && log_)
        log_->info("ads: the scene unloaded during " + current_->content.placementId + "; its callback is dropped");
    // Only the callback goes. The show stays, so its end still lifts the suspension and enters the
    // history.
    if (current_) current_->callback = nullptr;
    refused_.clear();
    onReady.clear();
    onStart.clear();
    onFinish.clear();
    // Forgetting these lets the next endFrame() announce ready placements to the new scene's
    // listeners.
    reportedReady_.clear();
}

void AdService::showBanner(std::string_view placementId) {
    if (!content(placementId) || kindOf(placementId) != AdKind::Banner) return;
    if (bannerVisible_) return;
    bannerVisible_ = true;
    if (presenter_) presenter_->showBanner(true);
}

void AdService::hideBanner(bool) {
    if (!bannerVisible_) return;
    bannerVisible_ = false;
    if (presenter_) presenter_->showBanner(false);
}

AdService& ads(Engine& engine) { return AdService::install(engine); }

}  // namespace eng
