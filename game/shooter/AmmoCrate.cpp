/*
 * Notes each gun's reserve at start, then uses those numbers as ceilings when the player is near.
 * Start must therefore run before any reserve is spent, and guns added to the scene later are not
 * served.
 */
#include "game/shooter/AmmoCrate.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace game {

void AmmoCrate::reflect(eng::Reflector& r) {
    r.field("reach", reach);
    r.field("hint", hint);
    r.field("hintText", hintText);
}

void AmmoCrate::start() {
    full_.clear();
    for (HitscanGun* gun : scene().findComponents<HitscanGun>(true)) full_.emplace_back(gun, gun->inventoryAmmo);
}

bool AmmoCrate::inReach() const {
    const eng::GameObject* player = scene().findWithTag("Player");
    if (!player) return false;
    const eng::Vec3 d = player->transform().position() - transform().position();
    // Height is left out: an offset of 1.5 m in x and 2 m in z is exactly 2.5 m, still in reach.
    return std::hypot(d.x, d.z) <= reach;
}

void AmmoCrate::update() {
    const bool near = inReach();
    bool toppedUp = false;
    bool dry = false;
    for (auto& [handle, full] : full_) {
        HitscanGun* gun = handle.get();
        if (!gun) continue;
        if (near && gun->inventoryAmmo < full) {
            gun->inventoryAmmo = full;
            toppedUp = true;
        }
        // Tested after the top-up, so a refill clears the hint in the same frame.
        if (gun->isActiveAndEnabled() && gun->curAmmo == 0 && gun->inventoryAmmo == 0 && !gun->reloading()) dry = true;
    }
    if (toppedUp && refill)
        if (auto* source = getComponent<eng::AudioSource>()) source->playOneShot(refill);
    if (eng::Text* t = hint.get()) {
        t->text = dry ? hintText : std::string();
        t->gameObject().setActive(dry);
    }
}

}  // namespace game
