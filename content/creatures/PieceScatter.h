#pragma once

#include "engine/core/Component.h"

namespace content::creatures {

// On a piece of a tapped block: as the piece comes out it leaps away from the block's
// centre and a little up at `minSpeed`..`maxSpeed`, so that a smashed block falls apart
// instead of standing on as a stack of its own pieces until they are removed.
class PieceScatter : public eng::ComponentOf<PieceScatter> {
public:
    float minSpeed = 1.5f;  // m/s
    float maxSpeed = 3;     // m/s

    void reflect(eng::Reflector& r) override;
    void start() override;
};

}  // namespace content::creatures
