#pragma once

// Internal to engine/physics: blocks of one size carved out of large chunks, for the
// Bullet objects a big world holds by the thousand (contact manifolds, collision
// algorithms, rigid bodies). Bullet's own pools hold a fixed 4096 and allocate the rest
// one by one, scattered over the heap; this one grows a chunk at a time, so that objects
// made one after the other lie side by side and a walk over them streams through memory.

#include <cstddef>
#include <vector>

namespace eng::detail {

class BlockPool {
public:
    // Every block is `blockSize` bytes (rounded up to 16, the alignment Bullet's vector
    // types need) and 16-byte aligned.
    explicit BlockPool(size_t blockSize);
    ~BlockPool();
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    // A block, the last one given back first (as Bullet's pools do); never null.
    void* allocate();
    // Gives back a block of this pool.
    void release(void* block);
    // Whether `p` points into one of this pool's chunks.
    bool owns(const void* p) const;

    size_t blockSize() const { return blockSize_; }
    size_t blocksInUse() const { return inUse_; }
    size_t chunkCount() const { return chunks_.size(); }

    // The first chunk is small, for the many worlds of a few bodies, and each next one
    // twice the last, so that a world of a few dozen characters does not hold megabytes
    // it never uses; from kChunkBytes on, each chunk is one transparent huge page where
    // the system has them, so that a walk over thousands of blocks needs few address
    // translations.
    static constexpr size_t kFirstChunkBytes = size_t{64} << 10;
    static constexpr size_t kChunkBytes = size_t{2} << 20;

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    struct Chunk {
        char* begin;
        size_t bytes;
    };
    void grow();

    size_t blockSize_;
    std::vector<Chunk> chunks_;  // ascending addresses
    FreeBlock* free_ = nullptr;  // blocks given back, last first
    char* next_ = nullptr;       // the newest chunk's blocks not yet handed out
    char* end_ = nullptr;
    size_t inUse_ = 0;
};

}  // namespace eng::detail
