/*
 * Watches the renderers passed to update() and fuses those that stay unchanged into shared
 * world-space meshes. Each renderer is compared with its Track; keys of groups that gain or lose a
 * member are collected in dirty_, and only after that does merge() build those groups afresh from
 * the tracks. Groups not in dirty_ keep their mesh, so a still scene costs comparisons but no
 * merging. covers() reads the batched flags that merge() leaves behind.
 */
#include "engine/render/gl/StaticBatches.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"

namespace eng::gl {
namespace {

// Index in the upper half, generation in the lower: index 3 with generation 2 gives 0x300000002.
// An object that takes over an index under another generation thus gets a Track of its own.
uint64_t keyOf(ObjectId id) { return (static_cast<uint64_t>(id.index) << 32) | id.generation; }

// The same bits: a pose left alone compares equal even when it holds a NaN; a -0 that
// became +0 only costs a rebuild.
bool samePose(const Mat4& a, const Mat4& b) {
    return std::memcmp(a.m, b.m, sizeof a.m) == 0;  // NOLINT(bugprone-suspicious-memory-comparison)
}

// The upper 3x3 of the inverse transpose, as the mesh shader turns normals.
Vec3 turnNormal(const Mat4& inverse, Vec3 n) {
    // Summing over the first index applies the transpose, which keeps a normal at right angles to
    // a stretched surface: with x scaled by 2 the inverse holds 0.5, and (1, 1, 0) becomes (0.5,
    // 1, 0). The result is not brought back to unit length here.
    return {inverse.at(0, 0) * n.x + inverse.at(1, 0) * n.y + inverse.at(2, 0) * n.z,
            inverse.at(0, 1) * n.x + inverse.at(1, 1) * n.y + inverse.at(2, 1) * n.z,
            inverse.at(0, 2) * n.x + inverse.at(1, 2) * n.y + inverse.at(2, 2) * n.z};
}

}  // namespace

size_t StaticBatches::KeyHash::operator()(const Key& k) const {
    const size_t cell = static_cast<size_t>(k.cellX) * 73856093u ^ static_cast<size_t>(k.cellY) * 19349663u ^
                        static_cast<size_t>(k.cellZ) * 83492791u;
    return std::hash<const void*>()(k.material) ^ cell ^ (k.castShadows ? 0x9e3779b9u : 0u) ^
           (k.receiveShadows ? 0x7f4a7c15u : 0u);
}

bool StaticBatches::covers(const MeshRenderer& r) const {
    auto it = tracks_.find(keyOf(r.id()));
    return it != tracks_.end() && it->second.batched && it->second.renderer == &r;
}

void StaticBatches::update(const std::vector<MeshRenderer*>& renderers) {
    ++frame_;
    dirty_.clear();
    auto touch = [&](const Track& t) {
        if (std::find(dirty_.begin(), dirty_.end(), t.key()) == dirty_.end()) dirty_.push_back(t.key());
    };
    for (const MeshRenderer* r : renderers) {
        Track& t = tracks_[keyOf(r->id())];
        const bool drawable =
            r->enabled() && r->material && r->mesh && !r->mesh->indices.empty() && !r->mesh->positions.empty();
        const Mat4 model = r->transform().localToWorld();
        const bool same = drawable && t.renderer == r && t.mesh == r->mesh && t.revision == r->mesh->revision &&
                          t.material == r->material && t.castShadows == r->castShadows &&
                          t.receiveShadows == r->receiveShadows && t.transparent == r->material->transparent &&
                          samePose(t.model, model);
        t.seen = frame_;
        if (same) {
            // Equality makes this fire once per settling: the frame of a change sets 0, and the
            // 30th unchanged frame after it marks the group. Later frames only count on.
            if (++t.stillFrames == kSettleFrames && t.batchable()) touch(t);
            continue;
        }
        // Must come before the fields below are overwritten, while key() still names the group the
        // renderer is leaving.
        if (t.batched) touch(t);
        if (t.renderer != r) t.onBody = onBody(*r);
        t.renderer = r;
        t.mesh = drawable ? r->mesh : nullptr;
        t.material = drawable ? r->material : nullptr;
        t.revision = drawable ? r->mesh->revision : 0;
        t.model = model;
        t.castShadows = r->castShadows;
        t.receiveShadows = r->receiveShadows;
        t.transparent = drawable && r->material->transparent;
        t.stillFrames = 0;
        t.batched = false;
        if (drawable) {
            const Vec3 lo = r->mesh->boundsMin(), hi = r->mesh->boundsMax();
            const Vec3 centre = model.transformPoint((lo + hi) * 0.5f);
            // The four diagonals of the bounding box go through the model matrix one by one, as
            // scaling or shear can stretch them differently. Half the longest is the radius: an
            // unscaled 1 m cube gives 1.73 / 2 = 0.87 and may be batched, a 2 m cube gives 1.73
            // and is large.
            const float reach =
                std::max({model.transformDirection(hi - lo).length(),
                          model.transformDirection(Vec3{hi.x - lo.x, lo.y - hi.y, hi.z - lo.z}).length(),
                          model.transformDirection(Vec3{lo.x - hi.x, hi.y - lo.y, hi.z - lo.z}).length(),
                          model.transformDirection(Vec3{hi.x - lo.x, hi.y - lo.y, lo.z - hi.z}).length()});
            t.large = reach * 0.5f > kLargestRadius;
            // A plain cast would round towards zero and make cell 0 twice as wide. With floor, x =
            // 5 gives cell 1 and x = -0.5 gives -1.
            t.cell[0] = static_cast<int>(std::floor(centre.x / kCellSize));
            t.cell[1] = static_cast<int>(std::floor(centre.y / kCellSize));
            t.cell[2] = static_cast<int>(std::floor(centre.z / kCellSize));
        }
    }
    // Removed renderers and those on objects switched off are not listed any more.
    for (auto it = tracks_.begin(); it != tracks_.end();) {
        if (it->second.seen == frame_) {
            ++it;
            continue;
        }
        if (it->second.batched) touch(it->second);
        it = tracks_.erase(it);
    }
    for (const Key& k : dirty_) {
        // Runs backwards so that erasing does not shift entries still to be looked at. Both
        // vectors lose the same position, since batchKeys_[i] must go on naming batches_[i].
        for (size_t i = batchKeys_.size(); i-- > 0;)
            if (batchKeys_[i] == k) {
                batchKeys_.erase(batchKeys_.begin() + static_cast<std::ptrdiff_t>(i));
                batches_.erase(batches_.begin() + static_cast<std::ptrdiff_t>(i));
            }
        merge(k);
    }
}

void StaticBatches::clear() {
    tracks_.clear();
    batches_.clear();
    batchKeys_.clear();
}

bool StaticBatches::onBody(const MeshRenderer& r) {
    for (const GameObject* o = &r.gameObject(); o; o = o->transform().parent())
        if (o->getComponentByName("Rigidbody")) return true;
    return false;
}

void StaticBatches::merge(const Key& key) {
    std::vector<Track*> members;
    for (auto& [id, t] : tracks_) {
        if (t.key() != key || !t.material) continue;
        // Cleared for the whole group first: if only one member remains, no batch is made and
        // covers() must be false for it. It keeps its still count and is picked up when another
        // one settles.
        t.batched = false;
        if (t.stillFrames >= kSettleFrames && t.batchable()) members.push_back(&t);
    }
    if (members.size() < 2) return;  // nothing to save
    // Creation order within a batch, whatever the table's order.
    std::sort(members.begin(), members.end(),
              [](const Track* a, const Track* b) { return a->renderer->id().index < b->renderer->id().index; });
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "static batch";
    size_t vertices = 0, indices = 0;
    for (const Track* t : members) {
        vertices += t->mesh->positions.size();
        indices += t->mesh->indices.size();
    }
    mesh->positions.reserve(vertices);
    mesh->normals.reserve(vertices);
    mesh->uvs.reserve(vertices);
    mesh->colors.reserve(vertices);
    mesh->indices.reserve(indices);
    for (Track* t : members) {
        t->batched = true;
        const Mesh& m = *t->mesh;
        const size_t n = m.positions.size();
        // Indices count from each mesh's own first vertex, so they are shifted by what is already
        // merged: after a mesh of 24 vertices, index 5 of the next becomes 29.
        const auto base = static_cast<uint32_t>(mesh->positions.size());
        const Mat4 inverse = t->model.inverse();
        // An attribute whose count differs from the positions is replaced whole by a default, so
        // the four merged arrays stay equally long.
        const bool hasNormals = m.normals.size() == n, hasUvs = m.uvs.size() == n, hasColors = m.colors.size() == n;
        for (size_t i = 0; i < n; ++i) {
            mesh->positions.push_back(t->model.transformPoint(m.positions[i]));
            mesh->normals.push_back(turnNormal(inverse, hasNormals ? m.normals[i] : Vec3::up()));
            mesh->uvs.push_back(hasUvs ? m.uvs[i] : Vec2{});
            mesh->colors.push_back(hasColors ? m.colors[i] : Color::white());
        }
        // Triangles with an index past the mesh's vertices are dropped, as for a single mesh.
        for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
            const uint32_t a = m.indices[i], b = m.indices[i + 1], c = m.indices[i + 2];
            if (a < n && b < n && c < n) mesh->indices.insert(mesh->indices.end(), {base + a, base + b, base + c});
        }
    }
    batches_.push_back({std::move(mesh), members.front()->renderer, static_cast<int>(members.size())});
    batchKeys_.push_back(key);
}

}  // namespace eng::gl
