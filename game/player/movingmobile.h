#pragma once

#include "engine/core/Component.h"

namespace game {

// A touch test aid: while exactly one finger is down the object's roll is held at 0.
class movingmobile : public eng::ComponentOf<movingmobile> {
public:
    void update() override;
};

}  // namespace game
