// Broadphase leaves sorted into a hashed grid of cells.
#include "engine/physics/LeafGrid.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include <algorithm>

namespace eng::detail {

namespace {

// A limb's leaf is a few tenths of a metre across and a fast one moves about as far in a
// step: a cell of a metre holds a few of them, and a sweep looks at one to eight cells.
constexpr btScalar kCell = 1;
// A leaf over more cells than this (a floor, a wall) is looked at by every search.
constexpr int kMostCellsEntered = 8;
// A search over more cells than this walks the broadphase's tree instead.
constexpr int kMostCellsSearched = 64;
// Far out of any level; keeps cell numbers inside an int.
constexpr btScalar kFarthestCell = 1 << 20;

// The cell number below v (std::floor, which without SSE 4.1 is a library call made six
// times for every leaf of the world each step).
int cellAt(btScalar v) {
    const btScalar at = v / kCell;
    if (!(at > -kFarthestCell)) return -static_cast<int>(kFarthestCell);  // a NaN too
    if (!(at < kFarthestCell)) return static_cast<int>(kFarthestCell);
    const int cell = static_cast<int>(at);
    return at < static_cast<btScalar>(cell) ? cell - 1 : cell;
}

const btDbvtVolume* leafOf(const btCollisionObject& object) {
    const auto* proxy = static_cast<const btDbvtProxy*>(object.getBroadphaseHandle());
    return proxy && proxy->leaf ? &proxy->leaf->volume : nullptr;
}

}  // namespace

LeafGrid::Cells LeafGrid::cellsOf(const btVector3& lo, const btVector3& hi) {
    Cells c{};
    for (int k = 0; k < 3; ++k) {
        c.lo[k] = cellAt(lo[k]);
        c.hi[k] = cellAt(hi[k]);
    }
    return c;
}

size_t LeafGrid::bucketOf(int x, int y, int z) const {
    const auto h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u ^
                   static_cast<uint32_t>(z) * 83492791u;
    return static_cast<size_t>(h) & bucketMask_;
}

namespace {

// How many cells the range spans, or more than `most` where it spans more.
int64_t spanned(const int lo[3], const int hi[3], int most) {
    int64_t n = 1;
    for (int k = 0; k < 3; ++k) {
        n *= static_cast<int64_t>(hi[k]) - lo[k] + 1;
        if (n > most) return most + 1;
    }
    return n;
}

template <class Each>
void eachCell(const int lo[3], const int hi[3], Each&& each) {
    for (int x = lo[0]; x <= hi[0]; ++x)
        for (int y = lo[1]; y <= hi[1]; ++y)
            for (int z = lo[2]; z <= hi[2]; ++z) each(x, y, z);
}

}  // namespace

void LeafGrid::build(const btCollisionWorld& world) {
    const int count = world.getNumCollisionObjects();
    objects_.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) objects_[static_cast<size_t>(i)] = world.getCollisionObjectArray()[i];
    large_.clear();
    seen_.assign(static_cast<size_t>(count), 0);
    search_ = 0;
    // Twice as many buckets as objects, at least.
    size_t buckets = 64;
    while (buckets < static_cast<size_t>(count) * 2) buckets *= 2;
    bucketMask_ = buckets - 1;
    bucketStart_.assign(buckets + 1, 0);
    // Counted first, then entered: each bucket's objects lie together.
    cells_.resize(static_cast<size_t>(count));
    boxes_.resize(static_cast<size_t>(count));
    placed_.assign(static_cast<size_t>(count), 0);
    for (int i = 0; i < count; ++i) {
        const btDbvtVolume* leaf = leafOf(*objects_[static_cast<size_t>(i)]);
        if (!leaf) continue;
        boxes_[static_cast<size_t>(i)] = {leaf->Mins(), leaf->Maxs()};
        const Cells c = cellsOf(leaf->Mins(), leaf->Maxs());
        if (spanned(c.lo, c.hi, kMostCellsEntered) > kMostCellsEntered) {
            large_.push_back(i);
            continue;
        }
        cells_[static_cast<size_t>(i)] = c;
        placed_[static_cast<size_t>(i)] = 1;
        eachCell(c.lo, c.hi, [&](int x, int y, int z) { ++bucketStart_[bucketOf(x, y, z) + 1]; });
    }
    for (size_t b = 1; b < bucketStart_.size(); ++b) bucketStart_[b] += bucketStart_[b - 1];
    entries_.resize(static_cast<size_t>(bucketStart_.back()));
    filled_.assign(bucketStart_.begin(), bucketStart_.end() - 1);
    for (int i = 0; i < count; ++i) {
        if (!placed_[static_cast<size_t>(i)]) continue;
        const Cells& c = cells_[static_cast<size_t>(i)];
        eachCell(c.lo, c.hi,
                 [&](int x, int y, int z) { entries_[static_cast<size_t>(filled_[bucketOf(x, y, z)]++)] = i; });
    }
}

bool LeafGrid::gather(const btVector3& lo, const btVector3& hi, std::vector<btCollisionObject*>& out) {
    const Cells c = cellsOf(lo, hi);
    if (spanned(c.lo, c.hi, kMostCellsSearched) > kMostCellsSearched) return false;
    if (++search_ == 0) {
        std::fill(seen_.begin(), seen_.end(), 0);
        search_ = 1;
    }
    // Boxes kept beside the grid: no object, proxy or leaf is fetched for the many
    // leaves of a cell that lie clear of the box.
    auto add = [&](int i) {
        const auto at = static_cast<size_t>(i);
        if (seen_[at] == search_) return;
        seen_[at] = search_;
        if (TestAabbAgainstAabb2(lo, hi, boxes_[at].lo, boxes_[at].hi)) out.push_back(objects_[at]);
    };
    eachCell(c.lo, c.hi, [&](int x, int y, int z) {
        const size_t b = bucketOf(x, y, z);
        for (int k = bucketStart_[b]; k < bucketStart_[b + 1]; ++k) add(entries_[static_cast<size_t>(k)]);
    });
    for (int i : large_) add(i);
    return true;
}

}  // namespace eng::detail
