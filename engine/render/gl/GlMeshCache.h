#pragma once

#include <memory>
#include <unordered_map>

#include "engine/math/Vec3.h"
#include "engine/mesh/Mesh.h"
#include "engine/render/gl/Gl.h"

namespace eng::gl {

// The GPU copy of a mesh: one interleaved vertex buffer and an index buffer in a VAO.
struct GpuMesh {
    std::weak_ptr<Mesh> source;
    uint32_t revision = 0;
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei indexCount = 0;
    Vec3 center;  // local bounding sphere, for culling
    float radius = 0;
};

// Uploads meshes on first use and again when their revision changes; forgets (and
// frees) the copies of meshes nobody holds any more.
class GlMeshCache {
public:
    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    // Null for a mesh without triangles.
    const GpuMesh* get(const MeshPtr& mesh);
    // Drops copies whose mesh is gone; cheap enough to call every few seconds.
    void sweep();

private:
    void upload(GpuMesh& g, const Mesh& m);
    void release(GpuMesh& g);
    std::unordered_map<const Mesh*, GpuMesh> meshes_;
};

}  // namespace eng::gl
