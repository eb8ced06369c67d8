#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace eng {

// Triangle geometry in an object's local space, shared (shared_ptr) between the
// renderers and mesh colliders that use it. Plain data: no GPU or physics state; the
// renderer and the physics keep their own copies keyed by `revision`.
struct Mesh {
    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;      // one per position
    std::vector<Vec2> uvs;          // one per position, or empty
    std::vector<Color> colors;      // one per position, or empty (white)
    std::vector<uint32_t> indices;  // three per triangle, counter-clockwise seen from outside
    uint32_t revision = 0;          // bump after changing the data

    size_t triangleCount() const { return indices.size() / 3; }
    // Local-space bounds.
    Vec3 boundsMin() const;
    Vec3 boundsMax() const;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace eng
