#pragma once

#include "engine/core/Component.h"
#include "engine/mesh/Mesh.h"
#include "engine/render/Material.h"

namespace eng {

// Draws `mesh` at its object's pose with `material`. Assigning another material takes
// effect on the next frame drawn. Nothing is drawn while the mesh or the material is
// empty, the component is disabled or its object inactive. Copies share the mesh and
// material pointers.
class MeshRenderer : public ComponentOf<MeshRenderer> {
public:
    MeshPtr mesh;
    MaterialPtr material;
    bool castShadows = true;
    bool receiveShadows = true;

    MeshRenderer() = default;
    MeshRenderer(MeshPtr m, MaterialPtr mat) : mesh(std::move(m)), material(std::move(mat)) {}

    void reflect(Reflector& r) override {
        r.field("castShadows", castShadows);
        r.field("receiveShadows", receiveShadows);
    }
};

}  // namespace eng
