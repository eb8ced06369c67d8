#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/levels/sliderunlock.h"

namespace game {

// Shows the seconds a damage target has left ("TIME 42"), so the player can see the
// clock the target runs on; the target itself keeps no caption of it.
class TargetClock : public eng::ComponentOf<TargetClock> {
public:
    eng::Handle<sliderunlock> target;
    eng::Handle<eng::Text> text;

    void reflect(eng::Reflector& r) override;
    void lateUpdate() override;
};

}  // namespace game
