#pragma once

#include "engine/core/Component.h"

namespace game {

// Keeps a ragdoll standing in the pose it was built in until something disturbs it:
// when the scene starts, every body below this object is put to sleep, so gravity
// alone does not fold it up. The first thing that touches it (a stone, a thrown body,
// a blast's push, a grab) wakes the whole ragdoll through its joints and it falls as a
// ragdoll does. Without it a sandbox ragdoll would collapse the moment the scene opens
// and score its own fall before the player did anything.
class RestingRagdoll : public eng::ComponentOf<RestingRagdoll> {
public:
    void start() override;
};

}  // namespace game
