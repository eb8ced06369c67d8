#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/services/AdService.h"

namespace game {

// The ad service's game identifier a component names: its own `gameId` when set, else
// the primary or secondary identifier of the game's settings.
enum class GameIdKind { Primary, Secondary };
std::string gameIdOf(eng::Engine& engine, const std::string& gameId, GameIdKind kind);

// Initialises the ad service with that identifier and test mode off (repeating it is
// harmless: the first identifier stays).
void initializeAds(eng::Engine& engine, const std::string& gameId, GameIdKind kind);

// Sends `name` with its one entry `key` = `counter`, then adds 1 to the counter, so the
// value counts the earlier sends of the component in this scene.
void sendCounted(eng::Engine& engine, std::string_view name, std::string_view key, int& counter);
// Sends `name` with its one entry `key` = `value`; nothing is counted.
void sendEvent(eng::Engine& engine, std::string_view name, std::string_view key, int value);

// The rewarded-video request of any component that offers a reward: takes the
// placement's content and shows it when it is a video, with `handler` as the finish
// callback. No content, or content that is not a video: nothing happens (false).
//
// `pending` (a member of the owner) is set while the request runs, and a second request
// from the same owner is ignored meanwhile: a double tap never starts a second video,
// whose refusal would otherwise arrive as a Failed result beside the first one's. The
// handler runs at most once per started request and never after the owner is gone (its
// scene replaced, or itself destroyed).
template <class T>
bool showRewardedVideo(T& owner, std::string_view placementId, bool T::*pending, void (T::*handler)(eng::ShowResult)) {
    if (owner.*pending) return false;
    eng::AdService& service = eng::ads(owner.engine());
    std::optional<eng::AdContent> content = service.content(placementId);
    if (!content || !content->isVideo()) return false;
    owner.*pending = true;
    eng::Handle<T> self(owner);
    service.show(*content, [self, pending, handler](eng::ShowResult r) {
        T* o = self.get();
        if (!o) return;
        o->*pending = false;
        (o->*handler)(r);
    });
    return true;
}

}  // namespace game
