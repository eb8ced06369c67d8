#pragma once

#include "game/levels/LoseTouch.h"

namespace game {

// A lose object: a contact with a body tagged "losegame" reloads the scene 1.2 s of scaled
// time later. Each such contact starts its own wait.
class Losecollision : public eng::ComponentOf<Losecollision, LoseTouch> {
public:
    void onCollisionEnter(const eng::Collision& collision) override;
    eng::Routine losegame() { return reloadLater(); }
};

}  // namespace game
