/*
 * Keeps one GPU copy of each mesh it is asked for, keyed by the mesh's address. A lookup compares
 * the stored owner and revision with the caller's mesh and uploads again on a difference, so
 * drawing code can ask every frame and pay only for changes. The copies hold weak references and
 * do not keep meshes alive. A GL context must be current for the calls here, destruction included.
 */
#include "engine/render/gl/GlMeshCache.h"

#include <algorithm>
#include <vector>

namespace eng::gl {

GlMeshCache::~GlMeshCache() {
    for (auto& [_, g] : meshes_) release(g);
}

const GpuMesh* GlMeshCache::get(const MeshPtr& mesh) {
    if (!mesh || mesh->indices.empty() || mesh->positions.empty()) return nullptr;
    // The first lookup creates an empty entry, whose zero vao forces the upload below. Rehashing
    // does not move map elements, so the returned pointer stays good until sweep erases the entry.
    GpuMesh& g = meshes_[mesh.get()];
    // A new mesh at the address of a freed one is a different mesh: compare owners too.
    auto owner = g.source.lock();
    if (!g.vao || owner != mesh || g.revision != mesh->revision) {
        g.source = mesh;
        g.revision = mesh->revision;
        upload(g, *mesh);
    }
    return &g;
}

void GlMeshCache::sweep() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.source.expired()) {
            release(it->second);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
}

void GlMeshCache::upload(GpuMesh& g, const Mesh& m) {
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ebo);
    }
    const size_t n = m.positions.size();
    // An optional array is used only when it has one entry per position; otherwise the defaults
    // below fill in, so a short array is not read past its end.
    const bool hasNormals = m.normals.size() == n, hasUvs = m.uvs.size() == n, hasColors = m.colors.size() == n;
    std::vector<float> v;
    v.reserve(n * 12);
    Vec3 lo = m.positions.front(), hi = lo;
    for (size_t i = 0; i < n; ++i) {
        const Vec3& p = m.positions[i];
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
        Vec3 nn = hasNormals ? m.normals[i] : Vec3::up();
        Vec2 uv = hasUvs ? m.uvs[i] : Vec2{};
        Color c = hasColors ? m.colors[i] : Color::white();
        v.insert(v.end(), {p.x, p.y, p.z, nn.x, nn.y, nn.z, uv.x, uv.y, c.r, c.g, c.b, c.a});
    }
    // The sphere is centred on the bounding box and reaches the farthest vertex: (0,0,0), (2,0,0)
    // and (0,2,0) give centre (1,1,0) and radius about 1.41.
    g.center = (lo + hi) * 0.5f;
    g.radius = 0;
    for (const Vec3& p : m.positions) g.radius = std::max(g.radius, (p - g.center).length());

    // Indices past the vertex array would read out of bounds on the GPU: drop those
    // triangles rather than trusting the data.
    std::vector<uint32_t> idx;
    idx.reserve(m.indices.size());
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        uint32_t a = m.indices[i], b = m.indices[i + 1], c = m.indices[i + 2];
        if (a < n && b < n && c < n) idx.insert(idx.end(), {a, b, c});
    }
    g.indexCount = static_cast<GLsizei>(idx.size());

    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(float)), v.data(), GL_STATIC_DRAW);
    // The VAO records this binding, so it must be made while g.vao is bound; draws then need only
    // the VAO.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(uint32_t)), idx.data(),
                 GL_STATIC_DRAW);
    const GLsizei stride = 12 * sizeof(float);
    auto attrib = [&](GLuint slot, GLint count, size_t offset) {
        glEnableVertexAttribArray(slot);
        glVertexAttribPointer(slot, count, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset * sizeof(float)));
    };
    attrib(0, 3, 0);
    attrib(1, 3, 3);
    attrib(2, 2, 6);
    attrib(3, 4, 8);
    glBindVertexArray(0);
}

void GlMeshCache::release(GpuMesh& g) {
    if (!g.vao) return;
    glDeleteVertexArrays(1, &g.vao);
    glDeleteBuffers(1, &g.vbo);
    glDeleteBuffers(1, &g.ebo);
    g.vao = g.vbo = g.ebo = 0;
}

}  // namespace eng::gl
