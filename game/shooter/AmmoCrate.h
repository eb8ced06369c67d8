#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/shooter/HitscanGun.h"

namespace game {

// The ammunition box of a shooting range. While the player (the object tagged "Player")
// stands within `reach` metres of it, across the floor, every gun of the scene, the ones
// in the rack included, has its reserve topped up to what it started with, with the
// `refill` sound (on the box's audio source) once per top-up; the magazine still fills
// with the reload key. Away from the box the guns run dry as usual, and `hint` (when
// set) tells the player where to go once the gun in hand is empty with nothing left in
// reserve.
class AmmoCrate : public eng::ComponentOf<AmmoCrate> {
public:
    float reach = 2.5f;
    eng::AudioClipPtr refill;
    eng::Handle<eng::Text> hint;
    std::string hintText = "OUT OF AMMO\nBACK TO THE AMMO BOX";

    void reflect(eng::Reflector& r) override;
    void start() override;
    void update() override;

    // Whether the player is close enough to take ammunition now.
    bool inReach() const;

private:
    std::vector<std::pair<eng::Handle<HitscanGun>, int>> full_;  // each gun and its starting reserve
};

}  // namespace game
