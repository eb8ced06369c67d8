/*
 * Generates basic solids as indexed triangle meshes and merges meshes into one. Round shapes
 * describe a profile that revolve sweeps about the y axis, with disc closing flat ends, while the
 * box and plane write their vertices directly. Each helper notes the current vertex count before
 * appending, so several parts can share one mesh. Texture coordinates of the generated shapes are
 * in length units rather than 0..1, so a texture keeps its density as a shape grows. MeshBuilder
 * then appends transformed copies to a private mesh and hands out snapshots of it.
 */
#include "engine/mesh/MeshBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/math/MathUtil.h"

namespace eng::meshes {
namespace {

// One row of a surface of revolution. The normal is given explicitly, so a profile decides for
// itself whether its surface looks smooth or flat.
struct ProfilePoint {
    float r, y;    // distance from the axis, height
    float nr, ny;  // outward normal in the (r, y) plane
};

void addTriangle(Mesh& m, uint32_t a, uint32_t b, uint32_t c) { m.indices.insert(m.indices.end(), {a, b, c}); }

// Sweeps a profile (listed from top to bottom) around the y axis. Angle grows from +x
// toward +z; with the profile running downwards, (a, b, c) below faces outwards.
void revolve(Mesh& m, const std::vector<ProfilePoint>& profile, int segments) {
    float maxR = 0;
    for (const auto& p : profile) maxR = std::max(maxR, p.r);
    // The widest row sets the u scale for the whole surface, so narrower rows squeeze the texture
    // instead of breaking its columns.
    float circumference = 2 * kPi * maxR;
    // Running length along the profile, so that v follows the surface and not the height.
    std::vector<float> arc(profile.size(), 0.f);
    for (size_t j = 1; j < profile.size(); ++j)
        arc[j] = arc[j - 1] + std::hypot(profile[j].r - profile[j - 1].r, profile[j].y - profile[j - 1].y);

    auto base = static_cast<uint32_t>(m.positions.size());
    const int cols = segments + 1;  // the seam column is duplicated for its own uvs
    for (size_t j = 0; j < profile.size(); ++j) {
        const ProfilePoint& p = profile[j];
        for (int i = 0; i < cols; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(segments);
            float a = t * 2 * kPi;
            float c = std::cos(a), s = std::sin(a);
            m.positions.push_back({p.r * c, p.y, p.r * s});
            m.normals.push_back(Vec3{p.nr * c, p.ny, p.nr * s}.normalized());
            // v is measured up from the last row: it is 0 at the bottom and the full profile
            // length at the top.
            m.uvs.push_back({t * circumference, arc.back() - arc[j]});
        }
    }
    for (size_t j = 0; j + 1 < profile.size(); ++j) {
        for (int i = 0; i < segments; ++i) {
            // Must match the push order above: row by row, with cols vertices in each.
            auto at = [&](size_t row, int col) { return base + static_cast<uint32_t>(row * cols + col); };
            // Corners of one quad: a and b on the upper row, c and d below them.
            uint32_t a = at(j, i), b = at(j, i + 1), c = at(j + 1, i + 1), d = at(j + 1, i);
            // Rows on the axis collapse to a point: skip the triangles that would be lines.
            if (profile[j].r > 1e-7f) addTriangle(m, a, b, c);
            // On a cone the top row has radius 0, so a and b coincide and just this triangle is
            // added. At the bottom pole of a sphere it is the other way round.
            if (profile[j + 1].r > 1e-7f) addTriangle(m, a, c, d);
        }
    }
}

// A flat disc at height y facing up (+y) or down.
void disc(Mesh& m, float radius, float y, bool up, int segments) {
    // The centre vertex comes first, so rim vertex i has index center + 1 + i.
    auto center = static_cast<uint32_t>(m.positions.size());
    Vec3 n = up ? Vec3::up() : Vec3::down();
    m.positions.push_back({0, y, 0});
    m.normals.push_back(n);
    // Shifts the uvs so that they run from 0 to 2 * radius instead of going negative.
    m.uvs.push_back({radius, radius});
    for (int i = 0; i <= segments; ++i) {
        float a = static_cast<float>(i) / static_cast<float>(segments) * 2 * kPi;
        float c = std::cos(a), s = std::sin(a);
        m.positions.push_back({radius * c, y, radius * s});
        m.normals.push_back(n);
        m.uvs.push_back({radius + radius * c, radius + radius * s});
    }
    for (int i = 0; i < segments; ++i) {
        auto p0 = center + 1 + static_cast<uint32_t>(i), p1 = p0 + 1;
        // Seen from above, growing angles run clockwise, so the upward disc takes the rim points
        // in reverse to be counter-clockwise.
        if (up)
            addTriangle(m, center, p1, p0);
        else
            addTriangle(m, center, p0, p1);
    }
}

MeshPtr named(Mesh&& m, std::string name) {
    m.name = std::move(name);
    return std::make_shared<Mesh>(std::move(m));
}

}  // namespace

// Each face has four vertices of its own, 24 in total, because corners shared between faces could
// not carry three different flat normals.
MeshPtr box(Vec3 size) {
    Mesh m;
    Vec3 h = size * 0.5f;
    struct Face {
        Vec3 n, u, v;  // normal, then two tangents with cross(u, v) == n
        float su, sv;  // extent along u and v, for the uvs
    };
    const Face faces[6] = {
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}, size.z, size.y}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}, size.z, size.y},
        {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}, size.z, size.x},  {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}, size.x, size.z},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, size.x, size.y},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}, size.x, size.y},
    };
    for (const Face& f : faces) {
        Vec3 center = scale(f.n, h);
        Vec3 hu = scale(f.u, h), hv = scale(f.v, h);
        auto base = static_cast<uint32_t>(m.positions.size());
        // Counter-clockwise in the (u, v) plane. As cross(u, v) is the normal, both triangles
        // below face outwards.
        const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const auto& c : corners) {
            m.positions.push_back(center + hu * c[0] + hv * c[1]);
            m.normals.push_back(f.n);
            // Maps -1..1 to 0..extent: for a size of (2, 1, 4) the +x face gets uvs from (0, 0) to
            // (4, 1).
            m.uvs.push_back({(c[0] + 1) * 0.5f * f.su, (c[1] + 1) * 0.5f * f.sv});
        }
        addTriangle(m, base, base + 1, base + 2);
        addTriangle(m, base, base + 2, base + 3);
    }
    return named(std::move(m), "box");
}

// Fewer than 3 segments would enclose no volume, so the count is raised. Half as many rings keep
// the quads near the equator roughly square: 16 segments give 8 rings and 9 profile points.
MeshPtr sphere(float radius, int segments) {
    segments = std::max(segments, 3);
    int rings = std::max(segments / 2, 2);
    std::vector<ProfilePoint> profile;
    for (int k = 0; k <= rings; ++k) {
        float phi = static_cast<float>(k) / static_cast<float>(rings) * kPi;
        float s = std::sin(phi), c = std::cos(phi);
        profile.push_back({radius * s, radius * c, s, c});
    }
    // In float, sin(pi) is not quite zero, and a large radius could lift it over the limit revolve
    // uses to detect a pole.
    profile.front().r = profile.back().r = 0;  // exact poles
    Mesh m;
    revolve(m, profile, segments);
    return named(std::move(m), "sphere");
}

MeshPtr capsule(float radius, float height, int axis, int segments) {
    segments = std::max(segments, 3);
    // The height includes both caps: radius 0.5 and height 2 leave half = 0.5. A height below
    // twice the radius is treated as a sphere of that radius.
    float half = std::max(height * 0.5f - radius, 0.f);  // half the straight part
    int quarter = std::max(segments / 4, 2);
    std::vector<ProfilePoint> profile;
    // The first pass goes from the top pole to the equator, the second from the equator to the
    // bottom pole. The straight side is simply the strip between the two equator rows.
    for (int hemi = 0; hemi < 2; ++hemi) {
        float centerY = hemi == 0 ? half : -half;
        for (int k = 0; k <= quarter; ++k) {
            // Without a straight part the two equator rows would coincide: keep one.
            if (hemi == 1 && k == 0 && half <= 0) continue;
            float phi = (static_cast<float>(k) / static_cast<float>(quarter) + static_cast<float>(hemi)) * kPi * 0.5f;
            float s = std::sin(phi), c = std::cos(phi);
            profile.push_back({radius * s, centerY + radius * c, s, c});
        }
    }
    profile.front().r = profile.back().r = 0;
    Mesh m;
    revolve(m, profile, segments);
    // Turn (a rotation, so winding stays) the y-axis capsule onto the asked axis.
    if (axis == 0 || axis == 2) {
        // Axis 0 sends +y to +x and axis 2 sends it to +z. Normals must take the same turn as the
        // positions.
        auto turn = [axis](Vec3 v) { return axis == 0 ? Vec3{v.y, -v.x, v.z} : Vec3{v.x, -v.z, v.y}; };
        for (Vec3& p : m.positions) p = turn(p);
        for (Vec3& n : m.normals) n = turn(n);
    }
    return named(std::move(m), "capsule");
}

MeshPtr cylinder(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    float h = height * 0.5f;
    Mesh m;
    // Two rows with purely radial normals make the side. The caps add their own rim vertices,
    // which keeps the edges sharp.
    revolve(m, {{radius, h, 1, 0}, {radius, -h, 1, 0}}, segments);
    disc(m, radius, h, true, segments);
    disc(m, radius, -h, false, segments);
    return named(std::move(m), "cylinder");
}

MeshPtr cone(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    float h = height * 0.5f;
    float len = std::hypot(height, radius);
    // The side slopes along (radius, -height), so its normal is (height, radius) over the slant
    // length. Radius 3 and height 4 give (0.8, 0.6). With a zero slant length the normal simply
    // points outwards.
    float nr = len > 0 ? height / len : 1, ny = len > 0 ? radius / len : 0;
    Mesh m;
    // The tip is a full row of coincident vertices, so each column keeps the normal of its own
    // side.
    revolve(m, {{0, h, nr, ny}, {radius, -h, nr, ny}}, segments);
    disc(m, radius, -h, false, segments);
    return named(std::move(m), "cone");
}

// Lies in the xz plane, centred on the origin and facing +y, with size.y as the extent along z.
// Two subdivisions give 9 shared vertices and 8 triangles.
MeshPtr plane(Vec2 size, int subdivisions) {
    int n = std::max(subdivisions, 1);
    Mesh m;
    for (int j = 0; j <= n; ++j) {
        for (int i = 0; i <= n; ++i) {
            float u = static_cast<float>(i) / static_cast<float>(n), v = static_cast<float>(j) / static_cast<float>(n);
            m.positions.push_back({(u - 0.5f) * size.x, 0, (v - 0.5f) * size.y});
            m.normals.push_back(Vec3::up());
            m.uvs.push_back({u * size.x, v * size.y});
        }
    }
    auto at = [n](int i, int j) { return static_cast<uint32_t>(j * (n + 1) + i); };
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
            // Going along z before x makes the winding counter-clockwise seen from above.
            addTriangle(m, at(i, j), at(i, j + 1), at(i + 1, j + 1));
            addTriangle(m, at(i, j), at(i + 1, j + 1), at(i + 1, j));
        }
    }
    return named(std::move(m), "plane");
}

}  // namespace eng::meshes

namespace eng {

MeshBuilder::MeshBuilder(std::string name) { mesh_.name = std::move(name); }

// The input mesh is not changed. Each call fills normals, uvs and colours for every vertex, so the
// merged arrays stay the same length even when the sources carry different attributes.
MeshBuilder& MeshBuilder::addTransformed(const Mesh& mesh, const Mat4& t, Color color) {
    // Taken before the vertices are pushed, since the source indices count from zero and must be
    // shifted past those already merged.
    auto base = static_cast<uint32_t>(mesh_.positions.size());
    // Normals go through the inverse transpose so that non-uniform scales keep them
    // perpendicular to the surface.
    Mat4 inv = t.inverse();
    // Reading inv with row and column swapped does the transpose. If t cannot be inverted, inv is
    // the identity and normals keep their direction.
    auto normalOf = [&inv](Vec3 n) {
        Vec3 r{inv.at(0, 0) * n.x + inv.at(1, 0) * n.y + inv.at(2, 0) * n.z,
               inv.at(0, 1) * n.x + inv.at(1, 1) * n.y + inv.at(2, 1) * n.z,
               inv.at(0, 2) * n.x + inv.at(1, 2) * n.y + inv.at(2, 2) * n.z};
        return r.normalized();
    };
    // An attribute counts as present only if it has one entry per position; otherwise a default
    // fills in, which also covers empty arrays.
    const bool hasUvs = mesh.uvs.size() == mesh.positions.size();
    const bool hasColors = mesh.colors.size() == mesh.positions.size();
    const bool hasNormals = mesh.normals.size() == mesh.positions.size();
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        mesh_.positions.push_back(t.transformPoint(mesh.positions[i]));
        mesh_.normals.push_back(hasNormals ? normalOf(mesh.normals[i]) : Vec3::up());
        mesh_.uvs.push_back(hasUvs ? mesh.uvs[i] : Vec2{});
        Color c = hasColors ? mesh.colors[i] : Color::white();
        mesh_.colors.push_back({c.r * color.r, c.g * color.g, c.b * color.b, c.a * color.a});
    }
    // Determinant of the 3x3 part, whose sign tells whether the transform mirrors. A scale of (-1,
    // 1, 1) gives -1, which turns triangles inside out, so two corners are swapped to restore the
    // outward winding.
    float det = t.at(0, 0) * (t.at(1, 1) * t.at(2, 2) - t.at(1, 2) * t.at(2, 1)) -
                t.at(0, 1) * (t.at(1, 0) * t.at(2, 2) - t.at(1, 2) * t.at(2, 0)) +
                t.at(0, 2) * (t.at(1, 0) * t.at(2, 1) - t.at(1, 1) * t.at(2, 0));
    const bool mirrored = det < 0;
    // The i + 2 bound leaves out an incomplete triangle at the end.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        if (mirrored) std::swap(b, c);
        mesh_.indices.insert(mesh_.indices.end(), {base + a, base + b, base + c});
    }
    return *this;
}

MeshBuilder& MeshBuilder::add(const Mesh& mesh, Vec3 position, Quat rotation, Vec3 scl, Color color) {
    return addTransformed(mesh, Mat4::trs(position, rotation, scl), color);
}

MeshBuilder& MeshBuilder::add(const Mesh& mesh, Vec3 position, Color color) {
    return addTransformed(mesh, Mat4::translation(position), color);
}

MeshPtr MeshBuilder::build() const {
    // Copies the accumulated data, so the builder can go on adding or build again without
    // affecting meshes already returned.
    auto m = std::make_shared<Mesh>(mesh_);
    // A default mesh has revision 0, so a built one is already told apart from it.
    m->revision = 1;
    return m;
}

}  // namespace eng
