#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/time/Routine.h"

namespace game {

// Brings a new ragdoll in where the old one stood once the old one is gone (burst by a
// hit or a blast), `delay` seconds (scaled time) after it went: a burst is a moment of
// the game, not its end, and the player goes on without pressing RESTART. The new one is
// a copy of `ragdollTemplate` at the position and rotation of `spot`; the damage summed
// so far stays.
class RagdollComeback : public eng::ComponentOf<RagdollComeback> {
public:
    eng::Handle<eng::GameObject> ragdoll;          // the ragdoll in the scene now
    eng::Handle<eng::GameObject> ragdollTemplate;  // what comes in after it
    eng::Handle<eng::GameObject> spot;             // where it comes in
    float delay = 2.5f;                            // s after the old one went

    void reflect(eng::Reflector& r) override;
    void update() override;

private:
    eng::Routine comeBack();
    bool waiting_ = false;
};

}  // namespace game
