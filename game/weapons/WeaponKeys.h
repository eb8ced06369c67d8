#pragma once

#include "engine/core/Component.h"
#include "game/weapons/gamecontroller.h"

namespace game {

// The keyboard's weapon choice on a desktop: keys 1 to 5 choose the weapons in the order
// of the on-screen buttons (1 missile, 2 grenade, 3 stone, 4 point explosion, 5 ragdoll),
// as a press of that button does. Keys typed into the console box choose nothing.
class WeaponKeys : public eng::ComponentOf<WeaponKeys> {
public:
    eng::Handle<gamecontroller> weapons;

    void reflect(eng::Reflector& r) override;
    void update() override;
};

}  // namespace game
