#pragma once

#include "engine/core/Component.h"

namespace eng {
struct Collision;
class Rigidbody;
}  // namespace eng

namespace game {

// Keeps a ragdoll standing in the pose it was built in until something disturbs it:
// when the scene starts, every body below this object is put to sleep, so gravity
// alone does not fold it up. The first thing that touches it (a stone, a thrown body,
// a blast's push, a grab) wakes the whole ragdoll through its joints and it falls as a
// ragdoll does. Without it a sandbox ragdoll would collapse the moment the scene opens
// and score its own fall before the player did anything.
//
// Walking into him is no hit: his limbs' knocks do not score (`scores`) until something
// hits him, a body not his own that strikes with some speed of its own (`strikeSpeed`
// of 1 m/s or more: a stone, a missile, a thrown body, a dropped crate) or any contact of
// `kHitSpeed` or more (the limbs a blast flings into the floor and the walls). The
// walker, a grab or a slow roll that wakes him only makes him fall, and that fall scored
// some 80 with no weapon used. (The walker is no collider: its push reports no contact,
// so it is told by how softly he is knocked, not by whom.)
class RestingRagdoll : public eng::ComponentOf<RestingRagdoll> {
public:
    // Relative speed of a contact that counts as a hit whatever it is with: a man
    // toppling over meets the floor at up to 7 m/s (his head, falling from 1.8 m as he
    // turns about his feet).
    static constexpr float kHitSpeed = 10;
    // The speed a striking body brings to a limb (`strikeSpeed`) that makes it a hit.
    static constexpr float kStrikeSpeed = 1;

    void start() override;

    // Whether `collision`, reported on his limb `limb`, scores; a hit makes every later
    // contact score.
    bool scores(const eng::Collision& collision, const eng::Rigidbody* limb);

private:
    bool hit_ = false;
};

}  // namespace game
