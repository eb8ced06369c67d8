#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/math/Mat4.h"
#include "engine/mesh/Mesh.h"
#include "engine/render/Material.h"

namespace eng {
class MeshRenderer;
}  // namespace eng

namespace eng::gl {

// Small opaque mesh renderers that have held still for a while, merged per material,
// shadow flags and 2 m cell of space into one world-space mesh each, so that a furnished
// room costs a draw call per material and corner instead of one per object (in the
// shadow pass as well). The cells keep each batch small enough to be culled and drawn
// near to far like a single object; large meshes (walls, floors) are drawn on their own
// for the same reason, and there are few of them. Renderers
// on a physics body or below one are left out: they move as a rule, and a batch merged
// again each time one of them wakes would cost more than it saves.
//
// Call update() once per frame before drawing. A renderer joins its material's batch
// after kSettleFrames frames with the same pose, mesh, material and flags; the frame it
// changes any of them, or is disabled, deactivated or removed, it leaves the batch (the
// batch is merged again without it) and is drawn on its own until it settles again.
// Material properties (colour, texture, ...) are read at draw time and never need a merge.
class StaticBatches {
public:
    static constexpr int kSettleFrames = 30;
    static constexpr float kCellSize = 4;       // metres
    static constexpr float kLargestRadius = 1;  // bounding sphere, metres

    struct Batch {
        MeshPtr mesh;                        // world space: drawn with an identity model matrix
        const MeshRenderer* representative;  // a member, for its material and shadow flags
        int members = 0;
    };

    // `renderers`: the scene's mesh renderers on active objects, in creation order.
    void update(const std::vector<MeshRenderer*>& renderers);
    // Forgets every batch and what it knew of the renderers.
    void clear();
    bool covers(const MeshRenderer& r) const;
    const std::vector<Batch>& batches() const { return batches_; }

private:
    struct Key {
        const Material* material;
        bool castShadows, receiveShadows;
        int cellX, cellY, cellZ;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Track {
        const MeshRenderer* renderer = nullptr;
        MeshPtr mesh;  // held, so that a pointer seen again is the same mesh
        MaterialPtr material;
        uint32_t revision = 0;
        Mat4 model;
        bool castShadows = false, receiveShadows = false, transparent = false;
        int stillFrames = 0;
        bool onBody = false;  // on an object with a Rigidbody, or below one
        bool large = false;   // its bounding sphere is wider than kLargestRadius
        int cell[3] = {0, 0, 0};
        bool batched = false;
        uint64_t seen = 0;
        bool batchable() const { return material && !transparent && !onBody && !large; }
        Key key() const { return {material.get(), castShadows, receiveShadows, cell[0], cell[1], cell[2]}; }
    };
    void merge(const Key& key);
    static bool onBody(const MeshRenderer& r);

    uint64_t frame_ = 0;
    std::unordered_map<uint64_t, Track> tracks_;  // by the renderer's object id
    std::vector<Batch> batches_;
    std::vector<Key> batchKeys_;  // one per batch
    std::vector<Key> dirty_;
};

}  // namespace eng::gl
