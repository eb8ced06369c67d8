#pragma once

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game {

// The hurt flash on a renderer chosen per body part: `changematerialhurt` shows the hurt
// material `material2` and, half a second later (scaled time, so a pause holds it), the
// normal material `material1` again. Flashes do not cancel each other: the earliest
// running one ends the flash. Nothing in the game calls it; scenes bind it to controls.
class changematerial : public eng::ComponentOf<changematerial> {
public:
    eng::Handle<eng::MeshRenderer> meshrenderer;
    eng::MaterialPtr material1;  // normal
    eng::MaterialPtr material2;  // hurt

    void reflect(eng::Reflector& r) override;

    void changematerialhurt();
    eng::Routine Getbacktonormalmaterial();
};

// The same flash on the first mesh renderer of its own object or its descendants, looked up
// when the flash starts and again when it ends (a ragdoll limb and its skin). The hit-sound
// component of ragdoll limbs (`cratessounds`) calls it. `meshrenderer` is not used.
class changematerial_paid_ragdolls : public eng::ComponentOf<changematerial_paid_ragdolls> {
public:
    eng::Handle<eng::MeshRenderer> meshrenderer;
    eng::MaterialPtr material1;
    eng::MaterialPtr material2;

    void reflect(eng::Reflector& r) override;

    void changematerialhurt();
    eng::Routine Getbacktonormalmaterial();
};

}  // namespace game
