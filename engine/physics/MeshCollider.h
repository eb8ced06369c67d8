#pragma once

#include "engine/core/Component.h"
#include "engine/mesh/Mesh.h"
#include "engine/physics/Collider.h"

namespace eng {

// Triangle geometry as a collider. A static collider uses the exact triangles; on a
// moving body (or with `convex` set) the convex hull of the vertices is used, since
// moving triangle meshes don't collide reliably. A null or empty mesh collides with
// nothing. Changing the mesh data takes effect on refresh().
class MeshCollider : public ComponentOf<MeshCollider, Collider> {
public:
    MeshPtr mesh;
    bool convex = false;

    Kind kind() const override { return Kind::Mesh; }
    void reflect(Reflector& r) override;
};

}  // namespace eng
