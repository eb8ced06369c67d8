#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/shooter/HitscanGun.h"

namespace game {

// The magazine and reserve of a gun that has no read-out of its own, shown on `text` in
// the GUI pass the way the machine pistols show theirs ("12/24").
class AmmoCounter : public eng::ComponentOf<AmmoCounter> {
public:
    eng::Handle<HitscanGun> gun;
    eng::Handle<eng::Text> text;

    void reflect(eng::Reflector& r) override {
        r.field("gun", gun);
        r.field("text", text);
    }
    void onGUI() override {
        if (const HitscanGun* g = gun.get()) g->showAmmo(text.get());
    }
};

}  // namespace game
