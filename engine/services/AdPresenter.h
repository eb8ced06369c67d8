#pragma once

#include <functional>

#include "engine/services/AdTypes.h"

namespace eng {

// Puts adverts on screen for the ad service (the windowed game's full-screen advert with
// a countdown and a skip button). Without a presenter the service answers by its mode
// at the start of the next frame.
//
// Contract: present() is called from the engine's thread, at most one advert at a time;
// the presenter calls `done` later (from a frame hook, never from inside present()) with
// how the advert ended. Calling `done` more than once, or after the service dropped the
// show (its scene unloaded), is harmless: the service passes on only the first call of a
// live show. showBanner(true/false) shows or hides the banner strip. dismiss() takes the
// advert on screen away without a report: the service gave up on it.
class AdPresenter {
public:
    virtual ~AdPresenter() = default;
    virtual void present(const AdRequest& request, std::function<void(ShowResult)> done) = 0;
    virtual void showBanner(bool visible) = 0;
    virtual void dismiss() {}
};

}  // namespace eng
