#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace content::creatures {

// Lets a blast break the breakables yard's walls. A wall stands on the ground with no body
// of its own, so a blast's push (which moves bodies) passes it by, and only a hard contact
// would break it. Every frame this looks for explosions that came since the last one and
// breaks each wall (`destruction_fracture`) with a collider within the explosion's radius,
// before the explosion pushes: the freed bricks are flung with everything else.
class BlastBreaksWalls : public eng::ComponentOf<BlastBreaksWalls> {
public:
    void update() override;

private:
    std::vector<eng::Handle<eng::Component>> seen_;  // explosions already looked at
};

}  // namespace content::creatures
