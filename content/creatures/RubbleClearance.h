#pragma once

#include "engine/core/Component.h"

namespace content::creatures {

// Clears a broken statue's piece away `lifetime` seconds (scaled) after it came out, that
// is after the piece's first active frame. The statue garden drops some twenty statues a
// minute; without this their pieces would pile up without end (about 800 bodies after two
// minutes, 2000 after five) and the frame would slow with them.
class RubbleClearance : public eng::ComponentOf<RubbleClearance> {
public:
    float lifetime = 40;  // s

    void reflect(eng::Reflector& r) override;
    void start() override;
};

}  // namespace content::creatures
