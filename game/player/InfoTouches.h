#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/player/Thumbpad.h"

namespace game {

// A debug read-out of both sticks: each text shows its stick's x and y on two lines.
class InfoTouches : public eng::ComponentOf<InfoTouches> {
public:
    eng::Handle<eng::Text> leftText;
    eng::Handle<eng::Text> rightText;
    eng::Handle<Thumbpad> leftController;
    eng::Handle<Thumbpad> rightController;

    void reflect(eng::Reflector& r) override;
    void update() override;
};

}  // namespace game
