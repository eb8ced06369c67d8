/*
 * Checks generated shapes and merged meshes by their geometry, not against stored vertex lists.
 * Facing is worked out from the order of the indices and compared with the direction away from the
 * centre and with the stored vertex normals, so an error in either array shows up. The shapes
 * share one table and one loop; the merge tests feed small meshes to a MeshBuilder, call build()
 * and inspect the arrays that come out.
 */
#include "engine/mesh/MeshBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace eng;

namespace {

// The mesh is made through a function so that it is built inside the loop, where a failure carries
// the name of its case.
struct ShapeCase {
    std::string name;
    std::function<MeshPtr()> make;
    Vec3 expectedMin, expectedMax;
};

// The cross product follows the winding: (0,0,0), (1,0,0), (0,1,0) gives (0,0,1), and swapping two
// corners flips it. It isn't normalized; its length is twice the triangle's area, so callers use
// its sign, or its length to find degenerate triangles.
Vec3 faceNormal(const Mesh& m, size_t t) {
    Vec3 a = m.positions[m.indices[t * 3]], b = m.positions[m.indices[t * 3 + 1]],
         c = m.positions[m.indices[t * 3 + 2]];
    return cross(b - a, c - a);
}

Vec3 centroid(const Mesh& m, size_t t) {
    return (m.positions[m.indices[t * 3]] + m.positions[m.indices[t * 3 + 1]] + m.positions[m.indices[t * 3 + 2]]) /
           3.f;
}

void expectNear(Vec3 a, Vec3 b, float eps) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace

// Every closed convex shape: well-formed arrays, bounds of the asked size, no degenerate
// triangles, every triangle wound outwards and agreeing with its vertex normals.
TEST(MeshBuilder, ShapesAreClosedOutwardAndSized) {
    // Segment counts divisible by four put vertices at the quarter turns, so round shapes reach
    // their full radius on both axes. The three-sided prism has corners at 0, 120 and 240 degrees:
    // x runs from -0.5 to 1 and z to 0.866 on either side. A capsule's height includes its caps,
    // and its last argument picks the axis, 0 for x to 2 for z.
    const ShapeCase cases[] = {
        {"box",
         [] {
             return meshes::box({2, 1, 0.5f});
         },
         {-1, -0.5f, -0.25f},
         {1, 0.5f, 0.25f}},
        {"sphere", [] { return meshes::sphere(0.5f, 16); }, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {"capsule y", [] { return meshes::capsule(0.25f, 2, 1); }, {-0.25f, -1, -0.25f}, {0.25f, 1, 0.25f}},
        {"capsule x", [] { return meshes::capsule(0.25f, 2, 0); }, {-1, -0.25f, -0.25f}, {1, 0.25f, 0.25f}},
        {"capsule z", [] { return meshes::capsule(0.25f, 2, 2); }, {-0.25f, -0.25f, -1}, {0.25f, 0.25f, 1}},
        {"short capsule is a sphere",
         [] { return meshes::capsule(0.5f, 0.2f); },
         {-0.5f, -0.5f, -0.5f},
         {0.5f, 0.5f, 0.5f}},
        {"cylinder", [] { return meshes::cylinder(0.5f, 3, 12); }, {-0.5f, -1.5f, -0.5f}, {0.5f, 1.5f, 0.5f}},
        {"cone", [] { return meshes::cone(1, 2, 12); }, {-1, -1, -1}, {1, 1, 1}},
        // Fewer than three segments are raised to three: a triangular prism.
        {"too few segments",
         [] { return meshes::cylinder(1, 1, 1); },
         {-0.5f, -0.5f, -0.8660254f},
         {1, 0.5f, 0.8660254f}},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        MeshPtr m = c.make();
        ASSERT_TRUE(m);
        ASSERT_GT(m->triangleCount(), 0u);
        ASSERT_EQ(m->indices.size() % 3, 0u);
        EXPECT_EQ(m->normals.size(), m->positions.size());
        EXPECT_EQ(m->uvs.size(), m->positions.size());
        // Asserted and not just expected, because the loops below use these indices to read the
        // positions.
        for (uint32_t i : m->indices) ASSERT_LT(i, m->positions.size());
        for (const Vec3& n : m->normals) EXPECT_NEAR(n.length(), 1, 1e-4f);
        expectNear(m->boundsMin(), c.expectedMin, 1e-4f);
        expectNear(m->boundsMax(), c.expectedMax, 1e-4f);

        // Any point inside a convex shape lies behind all of its faces, so the middle of the
        // bounds will do even for the prism, where it is at x = 0.25 and not on the axis. A shape
        // with hollows could not be tested this way.
        Vec3 center = (m->boundsMin() + m->boundsMax()) * 0.5f;
        for (size_t t = 0; t < m->triangleCount(); ++t) {
            Vec3 n = faceNormal(*m, t);
            ASSERT_GT(n.length(), 1e-7f) << "degenerate triangle " << t;
            EXPECT_GT(dot(n, centroid(*m, t) - center), 0) << "triangle " << t << " faces inwards";
            Vec3 vn =
                m->normals[m->indices[t * 3]] + m->normals[m->indices[t * 3 + 1]] + m->normals[m->indices[t * 3 + 2]];
            // The sum of the three vertex normals stands for their average; only its sign against
            // the face matters.
            EXPECT_GT(dot(n, vn), 0) << "triangle " << t << " disagrees with its normals";
        }
    }
}

TEST(MeshBuilder, PlaneFacesUpWithUvsInMetres) {
    // Three segments a side make 4 * 4 = 16 vertices and 3 * 3 * 2 = 18 triangles.
    MeshPtr p = meshes::plane({4, 2}, 3);
    EXPECT_EQ(p->positions.size(), 16u);
    EXPECT_EQ(p->triangleCount(), 18u);
    for (size_t t = 0; t < p->triangleCount(); ++t) EXPECT_GT(faceNormal(*p, t).y, 0);
    // uvs span the plane's size, so textures tile at the same density on any plane.
    float maxU = 0, maxV = 0;
    for (Vec2 uv : p->uvs) maxU = std::max(maxU, uv.x), maxV = std::max(maxV, uv.y);
    EXPECT_FLOAT_EQ(maxU, 4);
    EXPECT_FLOAT_EQ(maxV, 2);
}

TEST(MeshBuilder, MergeAppliesTransformsColoursAndOffsets) {
    MeshPtr cube = meshes::box({1, 1, 1});
    MeshBuilder b("two cubes");
    b.add(*cube, {0, 0.5f, 0}, Color::rgb(255, 0, 0));
    b.add(*cube, {3, 0, 0}, Quat::euler(0, 90, 0), {2, 1, 1}, Color(0.5f, 0.5f, 0.5f, 1));
    MeshPtr m = b.build();
    ASSERT_EQ(m->positions.size(), cube->positions.size() * 2);
    ASSERT_EQ(m->colors.size(), m->positions.size());
    EXPECT_EQ(m->name, "two cubes");
    // Vertices keep the order of the add calls, so the first colour is the red cube's and the last
    // is the grey one's.
    EXPECT_EQ(m->colors.front(), Color(1, 0, 0, 1));
    EXPECT_EQ(m->colors.back(), Color(0.5f, 0.5f, 0.5f, 1));
    // The second cube's indices point at its own vertices.
    for (size_t i = cube->indices.size(); i < m->indices.size(); ++i) EXPECT_GE(m->indices[i], cube->positions.size());
    // Scaled 2 along x, then turned 90 degrees about y: 2 deep in z, 1 wide in x.
    expectNear(m->boundsMin(), {-0.5f, -0.5f, -1}, 1e-4f);
    // The top comes from the first cube, 0.5 + 0.5 = 1; the far x from the second, 3 + 0.5, and
    // the far z from its stretched side.
    expectNear(m->boundsMax(), {3.5f, 1, 1}, 1e-4f);
}

// Non-uniform scales must keep normals perpendicular to the surface, and mirroring must
// keep triangles facing out (or the renderer culls the wrong side).
TEST(MeshBuilder, MergeKeepsNormalsAndWindingUnderScaleAndMirror) {
    MeshPtr s = meshes::sphere(1, 12);
    // An odd number of negative factors mirrors the mesh and reverses its winding, as in the last
    // two scales; the first only stretches.
    for (Vec3 scl : {Vec3{3, 1, 1}, Vec3{-1, 1, 1}, Vec3{1, -2, 0.5f}}) {
        SCOPED_TRACE(std::to_string(scl.x) + " " + std::to_string(scl.y) + " " + std::to_string(scl.z));
        MeshBuilder b;
        b.add(*s, Vec3::zero(), Quat::identity(), scl);
        MeshPtr m = b.build();
        for (size_t t = 0; t < m->triangleCount(); ++t) {
            Vec3 n = faceNormal(*m, t);
            EXPECT_GT(dot(n, centroid(*m, t)), 0) << "triangle " << t << " faces inwards";
        }
        for (size_t i = 0; i < m->positions.size(); ++i) {
            // The ellipsoid's true normal at p is p / scale^2.
            Vec3 p = m->positions[i];
            // The squares drop the sign, so this holds for mirrored scales too. With scale (3, 1,
            // 1) the sphere point (0.71, 0.71, 0) moves to (2.12, 0.71, 0), where the true normal
            // is (0.32, 0.95, 0). A normal scaled like the position would be (0.95, 0.32, 0), and
            // their dot product of 0.6 fails the check.
            Vec3 truth = Vec3{p.x / (scl.x * scl.x), p.y / (scl.y * scl.y), p.z / (scl.z * scl.z)}.normalized();
            EXPECT_GT(dot(truth, m->normals[i]), 0.99f);
        }
    }
}

TEST(MeshBuilder, MeshWithoutUvsOrColoursMergesWithDefaults) {
    Mesh bare;
    bare.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    bare.normals = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
    bare.indices = {0, 1, 2};
    MeshBuilder b;
    b.add(bare, Vec3{0, 0, 0}, Color::rgb(0, 255, 0));
    MeshPtr m = b.build();
    EXPECT_EQ(m->uvs.size(), 3u);
    EXPECT_EQ(m->colors[1], Color(0, 1, 0, 1));
    // A builder that was given nothing still returns a mesh, with empty arrays, and not null.
    EXPECT_TRUE(MeshBuilder().build()->positions.empty());
}
