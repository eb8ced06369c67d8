#pragma once

#include "game/levels/LoseTouch.h"

namespace game {

// A trap: when the player touches it the scene reloads 1.2 s of scaled time later. The
// walker is a character mover, which makes no contacts, so its "Player"-tagged trigger
// volume entering the trap counts as the touch as well as a contact does.
class losegame : public eng::ComponentOf<losegame, LoseTouch> {
public:
    void onCollisionEnter(const eng::Collision& collision) override;
    void onTriggerEnter(eng::Collider& other) override;
    eng::Routine losegamecollision() { return reloadLater(); }
};

}  // namespace game
