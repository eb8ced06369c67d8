/*
 * Breaks walls near new explosions, handling each explosion once. update forgets those that are
 * gone, then passes both kinds of explosion through the same check.
 */
#include "content/creatures/BlastBreaksWalls.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/breakables/destruction_fracture.h"
#include "game/weapons/ammoinvisibleexplosion.h"
#include "game/weapons/explosion_script.h"

namespace content::creatures {

void BlastBreaksWalls::update() {
    // A handle gives null once its explosion is destroyed; dropping it keeps the list from
    // growing.
    std::erase_if(seen_, [](const eng::Handle<eng::Component>& h) { return !h.get(); });
    auto blast = [&](eng::Component& explosion, float radius) {
        const bool known = std::any_of(seen_.begin(), seen_.end(),
                                       [&](const eng::Handle<eng::Component>& h) { return h.get() == &explosion; });
        if (known) return;
        // Remembered even if no wall is near, so a wall that comes within range later is not
        // broken by this explosion.
        seen_.emplace_back(&explosion);
        for (eng::Collider* c : eng::physics(*this).overlapSphere(explosion.transform().position(), radius))
            if (auto* wall = c->gameObject().getComponent<game::destruction_fracture>()) wall->breakApart();
    };
    for (auto* e : scene().findComponents<game::explosion_script>()) blast(*e, e->explosion_radius);
    for (auto* e : scene().findComponents<game::ammoinvisibleexplosion>()) blast(*e, e->explosion_radius);
}

}  // namespace content::creatures
