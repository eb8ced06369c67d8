/*
 * Finds a mesh's extents by scanning its positions on every call, with nothing cached.
 */
#include "engine/mesh/Mesh.h"

#include <algorithm>

namespace eng {

Vec3 Mesh::boundsMin() const {
    if (positions.empty()) return {};
    // Starting from a real vertex keeps the origin out of the bounds.
    Vec3 m = positions.front();
    for (const Vec3& p : positions) m = {std::min(m.x, p.x), std::min(m.y, p.y), std::min(m.z, p.z)};
    return m;
}

Vec3 Mesh::boundsMax() const {
    if (positions.empty()) return {};
    Vec3 m = positions.front();
    for (const Vec3& p : positions) m = {std::max(m.x, p.x), std::max(m.y, p.y), std::max(m.z, p.z)};
    return m;
}

}  // namespace eng
