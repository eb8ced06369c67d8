/*
 * Plays one advert at a time in the GUI pass and draws the banner strip. present() only stores the
 * request; drawOverlay() then ages it in unscaled time, draws it and decides when it ends, and
 * finish() reports the result through the stored callback. The skip button and skip() merely set
 * skipRequested_, which drawOverlay() acts on. Whatever clears current_ also lifts the block on
 * pointer events.
 */
#include "engine/ui/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/services/AdService.h"
#include "engine/ui/Gui.h"

namespace eng {
namespace {

void fill(UiSystem& ui, Rect r, Color c, float radius = 0) {
    GuiDrawItem item{GuiDrawItem::Kind::Rect, r, {}, c, Color::clear()};
    item.cornerRadius = radius;
    ui.record(std::move(item));
}

void text(UiSystem& ui, Rect r, std::string s, float size, Color c, TextAnchor align, bool bold) {
    GuiDrawItem item{GuiDrawItem::Kind::Label, r, std::move(s), Color::clear(), c};
    item.fontSize = size;
    item.alignment = align;
    item.bold = bold;
    item.shadow = true;
    ui.record(std::move(item));
}

}  // namespace

// The UiSystem must outlive this object, since the destructor still calls into it.
AdOverlay::AdOverlay(UiSystem& ui) : ui_(ui) { ui_.addOverlay(this); }

AdOverlay::~AdOverlay() {
    ui_.removeOverlay(this);
    // The inset belongs to the screen, which outlives the banner; left set, it would keep the
    // canvases above a strip that is no longer drawn.
    if (banner_) ui_.engine().screen().bottomInset = 0;
    ui_.events().blocked = false;
}

// Calling this again returns the overlay already registered. The service is given the presenter
// only if it exists by now.
AdOverlay& AdOverlay::install(Engine& engine) {
    if (AdOverlay* existing = engine.system<AdOverlay>()) return *existing;
    UiSystem& ui = UiSystem::install(engine);
    AdOverlay& overlay = engine.addSystem<AdOverlay>(ui);
    engine.provide<AdPresenter>(overlay);
    if (AdService* service = engine.system<AdService>()) service->setPresenter(&overlay);
    return overlay;
}

void AdOverlay::present(const AdRequest& request, std::function<void(ShowResult)> done) {
    if (current_) {  // one advert at a time: a second one fails, reported next pass
        // The callback is kept rather than called here, so the caller never gets its answer from
        // inside its own present() call.
        refused_.push_back(std::move(done));
        return;
    }
    Show s;
    s.request = request;
    s.done = std::move(done);
    // The length is copied now, so changing the public durations affects later shows only, while
    // skipDelay is read afresh in each pass.
    switch (request.content.kind) {
        case AdKind::RewardedVideo: s.length = rewardedSeconds; break;
        case AdKind::Video: s.length = videoSeconds; break;
        default: s.length = imageSeconds; break;
    }
    current_ = std::move(s);
    skipRequested_ = false;
    // A request scripted to fail draws nothing, so it must not hold back pointer events while it
    // waits for drawOverlay() to report it.
    ui_.events().blocked = request.scripted != ShowResult::Failed;
}

void AdOverlay::showBanner(bool visible) {
    banner_ = visible;
    updateInset();
}

// Drops the advert without calling its callback. Refused requests stay queued and still get their
// answer.
void AdOverlay::dismiss() {
    current_.reset();
    skipRequested_ = false;
    ui_.events().blocked = false;
}

// At 1080 lines the default 56 becomes 84 pixels; below 360 lines it stays at 28.
float AdOverlay::bannerPixels() const {
    return bannerHeight * std::max(0.5f, static_cast<float>(ui_.engine().screen().height) / 720.f);
}

void AdOverlay::updateInset() {
    // Rounded up just as drawBanner() rounds the strip, so the canvases begin exactly where it
    // ends.
    ui_.engine().screen().bottomInset = banner_ ? static_cast<int>(std::ceil(bannerPixels())) : 0;
}

float AdOverlay::remaining() const { return current_ ? std::max(0.f, current_->length - current_->elapsed) : 0.f; }

bool AdOverlay::skipOffered() const {
    return current_ && current_->request.content.skippable() && current_->elapsed >= skipDelay;
}

void AdOverlay::skip() {
    if (skipOffered()) skipRequested_ = true;
}

void AdOverlay::finish(ShowResult result) {
    // Taken out first: the callback may ask for the next advert at once.
    auto done = std::move(current_->done);
    // State is cleared before the callback runs, so a present() made inside it finds the slot free
    // and its own pointer block is not undone afterwards.
    current_.reset();
    skipRequested_ = false;
    ui_.events().blocked = false;
    if (done) done(result);
}

void AdOverlay::drawOverlay() {
    // The list is swapped out first: a callback that asks again and is refused joins a new list
    // for the next pass instead of changing the one being walked.
    for (auto& done : std::exchange(refused_, {}))
        if (done) done(ShowResult::Failed);
    updateInset();  // the screen may have been resized
    // A running advert hides the banner, but the inset stays, so the canvases do not change size
    // under it.
    if (banner_ && !current_) drawBanner();
    if (!current_) return;
    Show& s = *current_;
    if (s.request.scripted == ShowResult::Failed) {
        // finish() empties current_ and leaves s dangling, and its callback may already have
        // stored a new show, so nothing after it may touch s.
        finish(ShowResult::Failed);
        return;
    }
    if (s.fresh) {
        s.fresh = false;
    } else {
        // The clock caps this delta, so a long stall adds at most maximumDeltaTime() to the
        // countdown.
        s.elapsed += ui_.engine().time().unscaledDeltaTime();
    }
    drawAdvert();  // may set skipRequested_ through its buttons
    // The service's answer "skip" stands for a viewer who leaves as soon as the advert
    // lets them, rewarded videos too (a phone's back key ends those), so the skip path
    // can be played through in a window as headless.
    if (s.request.scripted == ShowResult::Skipped && s.elapsed >= skipDelay) skipRequested_ = true;
    // Skipping is tested first, so a skip in the very pass that reaches the full length still
    // reports Skipped.
    if (skipRequested_) {
        finish(ShowResult::Skipped);
    } else if (s.elapsed >= s.length) {
        finish(ShowResult::Finished);
    }
}

// Needs current_ to be set, as it is read here unchecked.
void AdOverlay::drawAdvert() {
    const Show& s = *current_;
    const Screen& scr = ui_.engine().screen();
    float w = static_cast<float>(scr.width), h = static_cast<float>(scr.height);
    // The smaller ratio keeps the card within both sides: 1920x1080 gives 1.5 and a card of 1080
    // by 570 pixels. The scale never drops below 0.5.
    float k = std::max(0.5f, std::min(w / 1280.f, h / 720.f));
    fill(ui_, {0, 0, w, h}, Color::rgb(8, 10, 14, 250));
    // The "advert" itself: a card in the middle.
    Rect card{w * 0.5f - 360 * k, h * 0.5f - 190 * k, 720 * k, 380 * k};
    fill(ui_, card, Color::rgb(36, 52, 86), 24 * k);
    fill(ui_, {card.x, card.y, card.width, 8 * k}, Color::rgb(255, 176, 46), 4 * k);
    bool image = s.request.content.kind == AdKind::Image;
    text(ui_, {card.x, card.y + 70 * k, card.width, 80 * k}, image ? "Ragdoll Sandbox" : "Ragdoll Sandbox: Stunts",
         58 * k, Color::white(), TextAnchor::MiddleCenter, true);
    text(ui_, {card.x, card.y + 170 * k, card.width, 50 * k},
         image ? "More rooms, more ragdolls." : "Throw, launch and topple. Free to play.", 28 * k,
         Color::rgb(210, 220, 240), TextAnchor::MiddleCenter, false);
    // Progress bar along the card's bottom.
    float t = s.length > 0 ? std::clamp(s.elapsed / s.length, 0.f, 1.f) : 1.f;
    Rect bar{card.x + 40 * k, card.yMax() - 60 * k, card.width - 80 * k, 10 * k};
    fill(ui_, bar, Color::rgb(255, 255, 255, 50), 5 * k);
    // Never narrower than it is high, so the rounded ends keep their shape when the advert has
    // just begun.
    fill(ui_, {bar.x, bar.y, std::max(bar.height, bar.width * t), bar.height}, Color::rgb(255, 176, 46), 5 * k);

    text(ui_, {24 * k, 18 * k, 400 * k, 40 * k}, "Advertisement", 26 * k, Color::rgb(200, 200, 200),
         TextAnchor::UpperLeft, true);
    // Rounded up, so 0.3 s left still reads 1 and 0 appears only when the time is used up.
    int secondsLeft = static_cast<int>(std::ceil(remaining()));
    Rect corner{w - 244 * k, 16 * k, 220 * k, 60 * k};
    if (!s.request.content.skippable()) {
        text(ui_, corner, "Reward in " + std::to_string(secondsLeft), 26 * k, Color::white(), TextAnchor::MiddleRight,
             false);
    } else if (skipOffered()) {
        GuiSkin skin;
        skin.fontSize = 26 * k;
        skin.cornerRadius = 30 * k;
        const GuiSkin* previous = ui_.skin;
        ui_.skin = &skin;
        if (Gui::button(corner, image ? "Close  \xC3\x97" : "Skip  \xE2\x80\xBA")) skipRequested_ = true;
        // The skin is a local, so the old pointer must be back before this block ends or the UI
        // would keep a dangling one.
        ui_.skin = previous;
    } else {
        // With a delay of 2 and 0.5 s elapsed, 1.5 s are left and the label reads 2.
        int skipIn = static_cast<int>(std::ceil(std::max(0.f, skipDelay - s.elapsed)));
        text(ui_, corner, "Skip in " + std::to_string(skipIn), 26 * k, Color::rgb(220, 220, 220),
             TextAnchor::MiddleRight, false);
    }
    text(ui_, {0, h - 60 * k, w, 40 * k}, "Ends in " + std::to_string(secondsLeft), 24 * k, Color::rgb(180, 180, 180),
         TextAnchor::MiddleCenter, false);
}

void AdOverlay::drawBanner() {
    const Screen& scr = ui_.engine().screen();
    float w = static_cast<float>(scr.width), h = static_cast<float>(scr.height);
    float bh = std::ceil(bannerPixels());
    // GUI rectangles are measured down from the top, so the strip starts bh above the bottom edge.
    Rect strip{0, h - bh, w, bh};
    fill(ui_, strip, Color::rgb(24, 30, 44, 235));
    fill(ui_, {0, h - bh, w, 2}, Color::rgb(255, 176, 46));
    text(ui_, {12, strip.y, 200, bh}, "Ad", bh * 0.34f, Color::rgb(255, 176, 46), TextAnchor::MiddleLeft, true);
    // The line keeps to one row between the "Ad" mark and the right edge, also on a
    // narrow phone held upright.
    const float size = std::min(bh * 0.4f, (w - 96) / 22);
    // On a 360 by 720 screen bh is 56, so the size is the smaller of 22.4 and 12. Equal margins of
    // 48 keep the line centred on the screen.
    text(ui_, {48, strip.y, w - 96, bh}, "Ragdoll Sandbox: Stunts  \xE2\x80\x94  play free", size, Color::white(),
         TextAnchor::MiddleCenter, false);
}

}  // namespace eng
