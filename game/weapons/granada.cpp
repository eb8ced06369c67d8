/*
 * Spawns a grenade at the camera and pushes it forward once. The grenade template and the camera
 * are both required; the object that gives the rotation is optional.
 */
#include "game/weapons/granada.h"

#include "engine/core/Scene.h"
#include "engine/physics/ForceMode.h"

namespace game {

void granada::reflect(eng::Reflector& r) {
    r.field("granadaprojectile", granadaprojectile);
    r.field("granadaRB", granadaRB);
    r.field("maincamera", maincamera);
    r.field("instantiateposition", instantiateposition);
    r.operation("granadainstantiate", this, &granada::granadainstantiate);
}

void granada::granadainstantiate() {
    eng::GameObject* grenade = granadaprojectile.get();
    eng::GameObject* camera = maincamera.get();
    if (!grenade || !camera) return;
    // This turns only the copy; the push below follows the camera.
    eng::Quat rotation = instantiateposition ? instantiateposition->transform().rotation() : eng::Quat::identity();
    eng::GameObject& copy = scene().instantiate(*grenade, camera->transform().position(), rotation);
    granadaRB = copy.getComponent<eng::Rigidbody>();
    // The speed gained is force times step over mass: with a step of 0.02 s and a mass of 100 kg,
    // for instance, 30000 * 0.02 / 100 = 6 m/s.
    if (eng::Rigidbody* body = granadaRB.get())
        body->addForce(camera->transform().forward() * kThrowForce, eng::ForceMode::Force);
}

}  // namespace game
