#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

namespace game {

// A breakable cube that breaks on its own speed or when a projectile flies into it. It
// sits on the object with the cube's rigid body and a trigger volume. A contact breaks it
// when that body's speed (after the step) is at least `collisionmagnitude`; the cells then
// get masses drawn from 1 to 10 kg. A collider of an object tagged "Ammo" entering the
// trigger breaks it too, the cells keeping the masses they were built with.
//
// The break: the children of the intact object are freed, the intact object is switched
// off with its collider, and each cell is activated. It makes no sound.
class cube_destroy_trigger : public eng::ComponentOf<cube_destroy_trigger> {
public:
    static constexpr float kMinCellMass = 1, kMaxCellMass = 10;

    eng::Handle<eng::GameObject> object_ok;
    eng::Handle<eng::BoxCollider> cube_ok_collider;
    std::vector<eng::Handle<eng::GameObject>> cubefractures;
    eng::Handle<eng::Rigidbody> cuberb;  // found when the scene starts
    float collisionmagnitude = 0;        // m/s

    void reflect(eng::Reflector& r) override;
    void start() override;
    void onCollisionEnter(const eng::Collision& collision) override;
    void onTriggerEnter(eng::Collider& other) override;

private:
    // `newMasses`: draw each cell's mass; otherwise the cells keep theirs.
    void breakCube(bool newMasses);
};

}  // namespace game
