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
//
// The same when the old one lies out of the player's view (behind the main camera or
// off the screen) for `outOfViewDelay` seconds anywhere but in his place (more than
// `awayFromSpot` metres across the floor from the spot): a blast against the far wall
// can throw him back past the player, or a missile leave him on the floor just below
// the view, and the room looks empty. He is removed unseen and the new one comes in at
// once. One still standing in his place while the player looks away stays.
class RagdollComeback : public eng::ComponentOf<RagdollComeback> {
public:
    eng::Handle<eng::GameObject> ragdoll;          // the ragdoll in the scene now
    eng::Handle<eng::GameObject> ragdollTemplate;  // what comes in after it
    eng::Handle<eng::GameObject> spot;             // where it comes in
    float delay = 2.5f;                            // s after the old one went
    float outOfViewDelay = 3;                      // s out of view before he is replaced
    float awayFromSpot = 1;                        // m across the floor

    void reflect(eng::Reflector& r) override;
    void update() override;

private:
    eng::Routine comeBack();
    void bringNew();
    // Whether the ragdoll's first body lies out of the main camera's view, out of his place.
    bool lostFromView(const eng::GameObject& now) const;
    bool waiting_ = false;
    float outOfView_ = 0;  // s the ragdoll has been lost from view
};

}  // namespace game
