#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/services/AdService.h"
#include "game/levels/RewardedVideo.h"
#include "game/monetization/NoVideoNotice.h"

namespace game {

// Sends `name` with its one entry `key` = `counter`, then adds 1 to the counter, so the
// value counts the earlier sends of the component in this scene.
void sendCounted(eng::Engine& engine, std::string_view name, std::string_view key, int& counter);
// Sends `name` with its one entry `key` = `value`; nothing is counted.
void sendEvent(eng::Engine& engine, std::string_view name, std::string_view key, int value);

// A rewarded-video request (requestRewardedVideo) that a component can make only once at
// a time: `handler` is the finish callback. No content, or content that is not a video:
// the scene's NoVideoNotice says so and nothing else happens (false); a later request
// finds the video once the ad service has one. A video that fails to play says so too,
// before the handler hears of it (a handler keeps the player where he is then, as when
// there was no video).
//
// `pending` (a member of the owner) is set while the request runs, and a second request
// from the same owner is ignored meanwhile: a double tap never starts a second video,
// whose refusal would otherwise arrive as a Failed result beside the first one's. The
// handler runs at most once per started request and never after the owner is gone (its
// scene replaced, or itself destroyed).
template <class T>
bool showRewardedVideo(T& owner, std::string_view placementId, bool T::*pending, void (T::*handler)(eng::ShowResult)) {
    if (owner.*pending) return false;
    std::optional<eng::AdContent> content = eng::ads(owner.engine()).content(placementId);
    if (!content || !content->isVideo()) {
        NoVideoNotice::show(owner.scene());
        return false;
    }
    owner.*pending = true;
    requestRewardedVideo(owner, placementId, [&owner, pending, handler](eng::ShowResult r) {
        owner.*pending = false;
        if (r == eng::ShowResult::Failed) NoVideoNotice::show(owner.scene(), NoVideoNotice::kFailedText);
        (owner.*handler)(r);
    });
    return true;
}

}  // namespace game
