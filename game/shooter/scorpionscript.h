#pragma once

#include "engine/ui/Text.h"
#include "game/shooter/HitscanGun.h"

namespace game {

// The scorpion machine pistol: "Fire1" held fires ten rounds a second from 33-round
// magazines, a hit pushes and sounds the struck object, and the magazine and the reserve
// show on `bulletGUI` as "33/33". It never hurts an enemy.
class scorpionscript : public eng::ComponentOf<scorpionscript, HitscanGun> {
public:
    eng::Handle<eng::Text> bulletGUI;

    scorpionscript();
    void reflect(eng::Reflector& r) override;
    void onGUI() override { showAmmo(bulletGUI.get()); }

protected:
    bool triggerHeld() const override;
    void struck(const eng::RaycastHit& hit, eng::GameObject& object, eng::Vec3 direction) override;
};

}  // namespace game
