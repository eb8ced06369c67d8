#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/services/AdTypes.h"

namespace eng {
class Component;
class Engine;
}  // namespace eng

namespace game {

// Asks the ad service for the placement's content and, when it holds a video, shows it
// with `onFinish` as the finish callback. No content (an offline phone, an unknown
// placement) or content that is not a video: nothing happens and nobody is called. The
// callback only runs while `owner` still exists, as it belongs to that component.
void requestRewardedVideo(eng::Component& owner, std::string_view placementId,
                          std::function<void(eng::ShowResult)> onFinish);

// The ad service's game identifier a component names: its own field when set, else the
// primary or the secondary identifier of the game's settings.
std::string primaryGameId(eng::Engine& engine, const std::string& configured);
std::string secondaryGameId(eng::Engine& engine, const std::string& configured);

// Initialises the ad service with the identifier, test mode off.
void initialiseAds(eng::Engine& engine, const std::string& gameId);

}  // namespace game
