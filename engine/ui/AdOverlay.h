#pragma once

#include <functional>
#include <optional>

#include "engine/core/EngineSystem.h"
#include "engine/services/AdPresenter.h"
#include "engine/ui/UiSystem.h"

namespace eng {

class Engine;

// The windowed game's advert player for the ad service: a full-screen "Advertisement"
// with a countdown in real seconds (it runs while the game is paused), drawn above
// everything in the GUI pass.
//   - rewarded videos ("rewardedVideo") play to the end: Finished;
//   - skippable videos ("video") show a skip button after `skipDelay` seconds: Skipped
//     when pressed, Finished when the countdown ends;
//   - image adverts ("imagead", interstitials) close by themselves, with a close button;
//   - a request the service scripts as Failed shows nothing and reports Failed;
//   - a request it scripts as Skipped is left after `skipDelay` seconds: Skipped.
// Each show reports exactly once, from the GUI pass of a later frame. While an advert is
// up the canvases get no pointer events. The banner is a strip along the bottom edge;
// while it shows, the screen's bottom inset keeps the canvases (and their buttons) above it.
//
// Setup: `AdOverlay::install(engine)` after the UiSystem and the AdService exist; the
// engine owns it and it registers itself as the service's presenter.
class AdOverlay : public EngineSystem, public AdPresenter, public UiOverlay {
public:
    explicit AdOverlay(UiSystem& ui);
    ~AdOverlay() override;

    static AdOverlay& install(Engine& engine);

    float rewardedSeconds = 6;
    float videoSeconds = 5;
    float imageSeconds = 4;
    float skipDelay = 2;
    float bannerHeight = 56;  // pixels at 720 lines, scaled with the screen height

    void present(const AdRequest& request, std::function<void(ShowResult)> done) override;
    void showBanner(bool visible) override;
    void dismiss() override;
    // The banner strip's height in pixels on the current screen.
    float bannerPixels() const;

    bool showing() const { return current_.has_value(); }
    bool bannerShown() const { return banner_; }
    // Seconds left on the advert on screen (0 when none).
    float remaining() const;
    bool skipOffered() const;

    void drawOverlay() override;
    // Skips the advert on screen when it offers a skip (the console, tests).
    void skip();

private:
    struct Show {
        AdRequest request;
        std::function<void(ShowResult)> done;
        float length = 0;
        float elapsed = 0;
        bool fresh = true;  // presented this frame: its time starts next frame
    };
    void finish(ShowResult result);
    void drawAdvert();
    void drawBanner();
    void updateInset();

    UiSystem& ui_;
    std::optional<Show> current_;
    std::vector<std::function<void(ShowResult)>> refused_;
    bool banner_ = false;
    bool skipRequested_ = false;
};

}  // namespace eng
