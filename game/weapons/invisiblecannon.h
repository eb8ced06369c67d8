#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

// An object that takes itself out of the odd-numbered play levels of the level sequence
// (build indices 5 to 23): when the scene starts there it deactivates its own object;
// everywhere else it stays.
class invisiblecannon : public eng::ComponentOf<invisiblecannon> {
public:
    eng::Handle<eng::GameObject> cannon;  // its own object, taken when the scene starts

    void reflect(eng::Reflector& r) override { r.field("cannon", cannon); }

protected:
    void start() override;
};

}  // namespace game
