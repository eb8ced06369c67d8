#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/player/butoonfire.h"

namespace game {

// Lets a finger on the hold-to-fire area pull the trigger of the guns that read an input
// button ("Fire1": the machine pistols and the AK) rather than the area: while a finger
// (not the mouse, whose left button already is "Fire1") holds `area`, the button
// `button` is held. It lets go when the finger lifts, when the area is hidden (the pause)
// and when the component goes away.
class FireAreaTrigger : public eng::ComponentOf<FireAreaTrigger> {
public:
    eng::Handle<butoonfire> area;
    std::string button = "Fire1";

    void reflect(eng::Reflector& r) override;
    void update() override;
    void onDisable() override { hold(false); }

private:
    void hold(bool on);
    bool held_ = false;
};

}  // namespace game
