#pragma once

#include "game/ragdolls/GoreRig.h"

namespace game {

// Gore of the sandbox ragdolls, one on each limb that has a collider: a hit from a body
// moving at `mag` or faster takes the head off, one at `mag_explode_body` or faster bursts
// the whole ragdoll at the hitting body's position. The speed is the hitting body's own
// speed, not the relative one; objects tagged "Robot" never cause gore. When the scene
// starts the thresholds are set (2 and 10 m/s in the scene with build index 3, else 3 and
// 30) and a limb that already moves that fast reacts at once (a thrown ragdoll).
//
// Once the head is off or the body burst, the ragdoll is dead: every `head_lost` of the
// same ragdoll (same `full_body_ragdoll`) then ignores contacts and `Explode_ragdoll`.
class head_lost : public eng::ComponentOf<head_lost, GoreRig> {
public:
    // The thresholds set when the scene starts. Outside the first level a burst takes a
    // body still moving at 30 m/s once the hit is solved: a stone thrown square at the
    // man gives up its speed to him, but one glancing off a falling man keeps 15 to 30 m/s,
    // and at 15 one start in four ended with the man burst by his second stone. The head
    // comes off at 3.6: a missile's own blow (2 kg at 28 to 34 m/s, 3.3 to 3.7 on the
    // chest) then does it about half the time, and the first stone at the chest one time
    // in twelve at the lowest stone level, rising to four in five at the top; at 3 every
    // missile and a third of the lowest level's first stones took it, and losing the head
    // was no event.
    static constexpr float kHeadOffSpeed = 3.6f;
    static constexpr float kBurstSpeed = 30;
    static constexpr float kFirstLevelHeadOffSpeed = 2;
    static constexpr float kFirstLevelBurstSpeed = 10;

    void reflect(eng::Reflector& r) override;
    void start() override;

    // Bursts the ragdoll at this component's position unless it is dead. The grenade and
    // the missile call it on limbs their blast flings fast enough.
    void Explode_ragdoll();

private:
    void headOff() override;
    void burst(eng::Vec3 position) override;
    void markDead();
};

}  // namespace game
