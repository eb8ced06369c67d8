#pragma once

// Internal to engine/physics: the broadphase leaves of a world's objects sorted into a
// grid of cells, so that the objects whose leaf may meet a box are found without walking
// the broadphase's tree.

#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <vector>

namespace eng::detail {

class LeafGrid {
public:
    // From the leaves of the world's objects as they are now (a btDbvtBroadphase's).
    void build(const btCollisionWorld& world);
    // Adds to `out` every object whose leaf meets the box from `lo` to `hi`, each once.
    // False, adding nothing, when the box spans more cells than a search of them is worth.
    bool gather(const btVector3& lo, const btVector3& hi, std::vector<btCollisionObject*>& out);

private:
    struct Cells {
        int lo[3], hi[3];
    };
    static Cells cellsOf(const btVector3& lo, const btVector3& hi);
    size_t bucketOf(int x, int y, int z) const;

    std::vector<btCollisionObject*> objects_;  // of the world, by array index
    std::vector<int> bucketStart_;             // per bucket, into entries_; one more at the end
    std::vector<int> entries_;                 // object indices, bucket by bucket
    std::vector<int> large_;                   // objects spanning too many cells to be entered
    std::vector<uint32_t> seen_;               // per object: the last search that added it
    struct Box {
        btVector3 lo, hi;
    };
    std::vector<Box> boxes_;    // per object with a leaf: the leaf's box
    std::vector<Cells> cells_;  // per object entered: its cells
    std::vector<char> placed_;  // per object: entered in its cells
    std::vector<int> filled_;   // per bucket, while entering
    uint32_t search_ = 0;
    size_t bucketMask_ = 0;
};

}  // namespace eng::detail
