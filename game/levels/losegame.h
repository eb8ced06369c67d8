#pragma once

#include "engine/core/Component.h"

namespace game {

// A trap: when the player touches it the scene reloads 1.2 s of scaled time later. The
// walker is a character mover, which makes no contacts, so its "Player"-tagged trigger
// volume entering the trap counts as the touch as well as a contact does.
class losegame : public eng::ComponentOf<losegame> {
public:
    static constexpr float kDelay = 1.2f;

    int actualscene = 0;  // not written

    void reflect(eng::Reflector& r) override;
    void onCollisionEnter(const eng::Collision& collision) override;
    void onTriggerEnter(eng::Collider& other) override;
    eng::Routine losegamecollision();
};

}  // namespace game
