#pragma once

#include "game/shooter/RifleGun.h"

namespace game {

// The sniper rifle of the shooter scenes, the gun that scores. Reaches 80 m. A hit on a
// living enemy's head deals 100 and counts a headshot; a hit that takes an enemy to 0
// hit points counts a kill, stops its chase and marks it dead. Lamps go out, bodies are
// pushed (a killing shot pushes twice), metal keeps a mark.
class SnaiperRifle : public eng::ComponentOf<SnaiperRifle, RifleGun> {
public:
    static constexpr float kReach = 80;  // m
    static constexpr int kHeadshotDamage = 100;

    void reflect(eng::Reflector& r) override { reflectRifle(r); }

protected:
    float reach() const override { return kReach; }
    void struck(const eng::RaycastHit& hit, eng::GameObject& object, eng::Vec3 direction) override;

private:
    // Counts a kill once the enemy's hit points are gone: the kill total, its chase
    // stopped, and the enemy marked dead. False while it still lives.
    bool countKill(EnemyHealth& health, eng::GameObject& object);
    void addKill();
    void addHeadshot();
};

}  // namespace game
