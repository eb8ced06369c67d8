/*
 * Wraps the ad service for the components that use it, choosing the game identifier, starting the
 * service and showing a video whose result goes back to the component that asked.
 */
#include "game/levels/RewardedVideo.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/services/AdService.h"
#include "engine/services/Settings.h"

namespace game {

void requestRewardedVideo(eng::Component& owner, std::string_view placementId,
                          std::function<void(eng::ShowResult)> onFinish) {
    eng::AdService& ads = eng::ads(owner.engine());
    auto content = ads.content(placementId);
    if (!content || !content->isVideo()) return;
    // The result arrives through a callback that can outlast the owner, so it captures a handle
    // and looks the component up again instead of keeping a reference.
    eng::Handle<eng::Component> self(&owner);
    ads.show(*content, [self, onFinish = std::move(onFinish)](eng::ShowResult r) {
        if (eng::Component* c = self.get(); c && !c->destroyed()) onFinish(r);
    });
}

std::string primaryGameId(eng::Engine& engine, const std::string& configured) {
    return configured.empty() ? eng::settings(engine).primaryGameId : configured;
}

std::string secondaryGameId(eng::Engine& engine, const std::string& configured) {
    return configured.empty() ? eng::settings(engine).secondaryGameId : configured;
}

void initialiseAds(eng::Engine& engine, const std::string& gameId) { eng::ads(engine).initialize(gameId, false); }

}  // namespace game
