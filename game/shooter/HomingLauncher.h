#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/RaycastHit.h"

namespace game {

// What the three homing launchers share: on a tap (or a click) that hits something,
// while fewer than `MissileLimit` projectiles (objects tagged "Missile") fly, a copy of
// `Miss` leaves from the launcher's pose. The launcher's object is tagged "Shooter"; the
// projectiles find it by that tag.
class HomingLauncher : public eng::Component {
public:
    eng::Handle<eng::GameObject> Miss;  // the projectile template, tagged "Missile"
    int MissileLimit = 2;
    int MissileCount = 0;
    std::vector<eng::Handle<eng::GameObject>> Missiles;  // the projectiles in flight

    void update() override;

protected:
    HomingLauncher() = default;
    HomingLauncher(const HomingLauncher&) = default;

    void reflectLauncher(eng::Reflector& r);
    // A tap hit `object` at `hit`: choose the target and launch.
    virtual void tapped(const eng::RaycastHit& hit, eng::GameObject& object) = 0;
    // A copy of `Miss` at the launcher's position and rotation.
    void launch();
};

}  // namespace game
