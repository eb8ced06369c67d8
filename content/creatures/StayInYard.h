#pragma once

#include "engine/core/Component.h"

namespace content::creatures {

// Keeps a key-driven creature inside the yard's fence: after each frame's moves its
// position is held within `halfSide` of the centre on both ground axes, so walking into
// the fence stops it there rather than off the edge of the world.
class StayInYard : public eng::ComponentOf<StayInYard> {
public:
    float halfSide = 34;  // m

    void reflect(eng::Reflector& r) override;
    void lateUpdate() override;
};

}  // namespace content::creatures
