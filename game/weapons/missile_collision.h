#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

class head_lost;

// On the missile template: its strength and its burst.
//
// start() (on the missile's creation): enables the flight sound and sets explosionforce /
// explosion_radius from "missile_level" and, at level 5, "missile_slider_value" (0 when
// absent; other values keep the template's).
//
// onCollisionEnter: a "Finish" object lets the missile fly on. Anything else bursts it,
// once: the explosion effect, the smoke and the explosion sound are left behind, the
// missile is switched off (it is no body in its own blast), every rigid body within the
// radius is sent away from the missile at explosionforce, and a flung "Robot" body at 35
// or more bursts its ragdoll (head_lost), or without head_lost runs missiledestruction.
// The loop always covers every collider. The missile is removed 0.001 s later.
class missile_collision : public eng::ComponentOf<missile_collision> {
public:
    static constexpr float kBurstSpeed = 35;

    eng::Handle<eng::GameObject> particleexplosion;  // child, inactive until the burst
    float explosionforce = 35;
    float explosion_radius = 1.5f;
    eng::Handle<eng::GameObject> missilesmoke;    // child: the trail
    eng::Handle<eng::AudioSource> missileaudio;   // flight sound
    eng::Handle<eng::GameObject> explosionaudio;  // child, inactive until the burst
    eng::Handle<head_lost> headlostscript;        // the ragdoll this missile burst last

    void reflect(eng::Reflector& r) override;

    // Leaves the effects behind and removes the missile, unless it moves slower than 2.
    void missiledestruction();

    void onCollisionEnter(const eng::Collision& collision) override;

protected:
    void start() override;

private:
    void leaveBehind(const eng::Handle<eng::GameObject>& part, bool activate);
    // A missile bursts on its first contact only; a second contact reported in the same
    // step (two limbs at once) must not blast again.
    bool burst_ = false;
};

}  // namespace game
