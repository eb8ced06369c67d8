#pragma once

#include "engine/core/Component.h"

namespace game {

// Applies the stored master volume (1 when never set) when its scene starts, so every
// scene that holds one plays at the player's chosen volume.
class setvolumemanager : public eng::ComponentOf<setvolumemanager> {
public:
    float volume = 0;

    void reflect(eng::Reflector& r) override { r.field("volume", volume); }
    void start() override;
};

}  // namespace game
