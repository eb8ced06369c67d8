#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// Initialises the ad service whenever it is enabled, for scenes whose advert users do
// not do it themselves.
class advertisingstart : public eng::ComponentOf<advertisingstart> {
public:
    std::string placementId = "video";  // not read
    // Empty: the primary game identifier of the game's settings.
    std::string gameId;
    bool testMode = false;  // not read

    void reflect(eng::Reflector& r) override;
    void onEnable() override;
};

}  // namespace game
