#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"

namespace game {

// A breakable prop (a statue, a crate) that falls apart into its pre-cut cells on a hard
// enough contact. It sits on the object with the prop's rigid body; a contact breaks it
// when that body's own speed, as the world reports it after the step, is at least
// `collisionmagnitude`, or, unless the object is tagged "Low", whenever the other side
// is tagged "Ammo", "Enemy" or "Back" (projectiles, ragdoll limbs, the thrown things of
// the score keeper), whatever the speed.
//
// The break: the head trigger goes off, the children of the intact object are freed into
// the scene, the intact object is switched off with its listed colliders, each cell is
// activated with no drag, swept collision and a mass drawn from 10 to 18 kg, and the
// breaking sound plays at a random pitch from 0.8 to 1.3.
class physics_destruction : public eng::ComponentOf<physics_destruction> {
public:
    static constexpr float kMinCellMass = 10, kMaxCellMass = 18;
    static constexpr float kMinPitch = 0.8f, kMaxPitch = 1.3f;

    eng::Handle<eng::GameObject> object_ok;
    std::vector<eng::Handle<eng::MeshCollider>> object_ok_meshcolliders;
    std::vector<eng::Handle<eng::BoxCollider>> object_ok_boxcolliders;
    std::vector<eng::Handle<eng::GameObject>> object_cell_fractures;  // inactive until the break
    eng::Handle<eng::AudioSource> cubeaudio;                          // optional
    eng::Handle<eng::Rigidbody> object_rb;                            // found when the scene starts
    float collisionmagnitude = 1;                                     // m/s
    eng::Handle<eng::Collider> headtrigger_collider;                  // optional

    void reflect(eng::Reflector& r) override;
    void start() override;
    void onCollisionEnter(const eng::Collision& collision) override;

    // Breaks it now (also what a contact that qualifies does).
    void breakApart();
};

}  // namespace game
