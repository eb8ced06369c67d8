#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class EnemyHealth;

// How the sandbox weapons stop a wave's walking enemies: on each bone of an enemy, a hit
// by a loose body moving at `kMinSpeed` or more (a stone, a grenade, a missile, a thrown
// ragdoll; not a part of the same enemy) knocks the enemy down for good: its health (on
// the enemy's root) runs out, so it falls as a ragdoll, no longer counts as touching
// the player, and is removed a few seconds later; its torso ray stops looking for the
// player at once.
class WaveKnockdown : public eng::ComponentOf<WaveKnockdown> {
public:
    static constexpr float kMinSpeed = 1.5f;  // m/s

    // Knocks down the enemy whose health `health` is, once.
    static void knockDown(EnemyHealth& health);

    void onCollisionEnter(const eng::Collision& collision) override;
};

// The point explosions and the grenades of the sandbox weapons knock down every wave
// enemy within their radius: a blast moves only loose bodies, and a walking enemy's
// bones follow its clips until it falls (the missiles, which go off on contact, reach
// the enemy they touch through its bones). One per wave scene; it notices a point
// explosion in the frame it appears, when it goes off, and a grenade in the frame its
// fuse burns down and it hides its body.
class WaveBlasts : public eng::ComponentOf<WaveBlasts> {
public:
    static constexpr float kReach = 0.6f;  // m beyond the blast's radius: the enemy's girth

    void update() override;

private:
    void blast(eng::Vec3 centre, float radius);
    std::vector<eng::ObjectId> seen_;
};

}  // namespace game
