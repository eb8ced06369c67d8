#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

class head_lost;

// On the grenade template: its strength and its burst.
//
// start() (on the grenade's creation): sets explosionforce / exlosionradius from
// "granade_level" and, at level 5, "granade_slider_value" (0 when absent; other values
// keep the template's), then starts the fuse, the routine "explosion".
//
// The burst, `explosiontime` s (scaled) after the start: two effects and the sound at the
// grenade, its body hidden, then every rigid body within the radius is sent straight
// away from the grenade at explosionforce. A limb with a head_lost that leaves at 35 or
// more bursts its ragdoll and the grenade switches itself off. Every collider without a
// body, or whose body has no head_lost, costs one frame; once the grenade is off, the
// routine ends at the next such wait, so the colliders after it are not pushed.
class granadaexplosion : public eng::ComponentOf<granadaexplosion> {
public:
    static constexpr float kBurstSpeed = 35;  // a flung limb at least this fast bursts its ragdoll

    float explosiontime = 1.8f;
    float explosionforce = 35;
    float exlosionradius = 3;
    eng::Handle<eng::GameObject> explosionparticles;  // effect templates
    eng::Handle<eng::GameObject> explosionparticles2;
    eng::Handle<eng::AudioSource> granadaaudiosource;
    eng::Handle<head_lost> headlostscript;  // the ragdoll this grenade burst last

    void reflect(eng::Reflector& r) override;

    eng::Routine explosion();

protected:
    void start() override;
};

}  // namespace game
