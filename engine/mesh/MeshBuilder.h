#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Mat4.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/mesh/Mesh.h"

// Procedural meshes. Every shape is centred on its local origin, has one normal per
// vertex, triangles wound so that cross(b - a, c - a) points outwards (counter-clockwise
// seen from outside in right-handed terms; the renderer sets its front face to match), and uvs measured in metres of
// surface (u along the width or around, v along the height), so a material's
// textureScale tiles the same on a small box and a long wall.
namespace eng::meshes {

// An axis-aligned box of the given full size, with flat faces (24 vertices).
MeshPtr box(Vec3 size);
// A UV sphere; `segments` around (at least 3), half as many rings.
MeshPtr sphere(float radius, int segments = 24);
// A capsule whose total length is `height` (caps included, never less than 2 * radius)
// along `axis` (0 = x, 1 = y, 2 = z).
MeshPtr capsule(float radius, float height, int axis = 1, int segments = 16);
// A closed cylinder of full `height` along y.
MeshPtr cylinder(float radius, float height, int segments = 24);
// A closed cone along y: base (at -height/2) of `radius`, tip at +height/2.
MeshPtr cone(float radius, float height, int segments = 24);
// A flat rectangle in the xz plane facing +y, `size` (x, z), split into
// `subdivisions` squares per side (at least 1).
MeshPtr plane(Vec2 size, int subdivisions = 1);

}  // namespace eng::meshes

namespace eng {

// Merges meshes into one, each under its own local transform and with a vertex colour,
// so that a room or a character body made of many parts draws as few meshes. The
// vertex colour multiplies the material colour in the renderer (white keeps it).
//
//     MeshBuilder b("kitchen_counter");
//     b.add(*meshes::box({2, 0.9f, 0.6f}), {0, 0.45f, 0}, Color::rgb(200, 190, 170));
//     b.add(*meshes::box({2.04f, 0.04f, 0.64f}), {0, 0.92f, 0});
//     MeshPtr counter = b.build();
class MeshBuilder {
public:
    explicit MeshBuilder(std::string name = {});

    // Appends `mesh` transformed by `transform` (normals by its inverse transpose;
    // a mirroring transform keeps triangles facing outwards). Its vertex colours, if
    // any, are multiplied by `color`.
    MeshBuilder& addTransformed(const Mesh& mesh, const Mat4& transform, Color color = Color::white());
    MeshBuilder& add(const Mesh& mesh, Vec3 position, Quat rotation = Quat::identity(), Vec3 scale = Vec3::one(),
                     Color color = Color::white());
    // Shorthand for the usual case: position and colour only.
    MeshBuilder& add(const Mesh& mesh, Vec3 position, Color color);

    bool empty() const { return mesh_.positions.empty(); }
    size_t vertexCount() const { return mesh_.positions.size(); }
    size_t triangleCount() const { return mesh_.triangleCount(); }

    // A new mesh with everything added so far; the builder can go on adding.
    MeshPtr build() const;

private:
    Mesh mesh_;
};

}  // namespace eng
