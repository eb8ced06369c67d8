#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace content {

// Knocks a walking enemy down in the sandbox scenes, where there are no guns to count
// its hit points: on each of its bodies, a contact with a moving body (a stone, a thrown
// creature, a flying crate) at `knockSpeed` or more turns the whole enemy into a ragdoll
// (switchToRagdoll) and ends its chase and its look-at. The enemy then falls from the
// pose it had, the struck body taking the hitter's momentum along the hit, and its scored
// bodies (magnitudesoma, switched off while it walked) start adding to the damage.
class EnemyKnockdown : public eng::ComponentOf<EnemyKnockdown> {
public:
    eng::Handle<eng::GameObject> enemy;  // the enemy's root
    float knockSpeed = 6;                // m/s, relative speed of the contact

    void reflect(eng::Reflector& r) override;
    void onCollisionEnter(const eng::Collision& collision) override;
};

}  // namespace content
