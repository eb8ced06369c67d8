#pragma once

#include "engine/ui/Text.h"
#include "game/shooter/HitscanGun.h"

namespace game {

// The AK: "Fire1" held fires it, a hit only pushes (no sparks, no marks, never harm to
// an enemy), and the magazine and the reserve show on `bulletGUI`.
class ak47script : public eng::ComponentOf<ak47script, HitscanGun> {
public:
    eng::Handle<eng::Text> bulletGUI;

    ak47script() { GunPower = 10000; }
    void reflect(eng::Reflector& r) override;
    void onGUI() override { showAmmo(bulletGUI.get()); }

protected:
    bool triggerHeld() const override;
    void struck(const eng::RaycastHit& hit, eng::GameObject& object, eng::Vec3 direction) override {
        push(object, direction, hit.point);
    }
};

}  // namespace game
