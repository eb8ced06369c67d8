#include "engine/physics/BlockPool.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <new>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sys/mman.h>
#endif

namespace eng::detail {

namespace {

constexpr size_t roundUp(size_t n, size_t to) { return (n + to - 1) / to * to; }

#if defined(__linux__) && !defined(__EMSCRIPTEN__) && defined(MADV_HUGEPAGE)
constexpr bool kHugePages = true;
// Only advice: where huge pages are off or used up the chunk keeps small pages.
void adviseHugePages(void* p, size_t bytes) { madvise(p, bytes, MADV_HUGEPAGE); }
#else
constexpr bool kHugePages = false;
void adviseHugePages(void*, size_t) {}
#endif

}  // namespace

BlockPool::BlockPool(size_t blockSize) : blockSize_(roundUp(std::max(blockSize, sizeof(FreeBlock)), 16)) {}

BlockPool::~BlockPool() {
    for (const Chunk& c : chunks_) std::free(c.begin);
}

void BlockPool::grow() {
    const size_t doublings = std::min<size_t>(chunks_.size(), 5);  // 64 KiB << 5 = 2 MiB
    const size_t wanted = std::min(kFirstChunkBytes << doublings, kChunkBytes);
    // A huge page must start on its own boundary; elsewhere (the browser's linear memory,
    // the smaller chunks) so large an alignment would only waste address space.
    const bool huge = kHugePages && wanted == kChunkBytes;
    const size_t align = huge ? kChunkBytes : 16;
    // Whatever its size, a chunk holds at least one block.
    const size_t bytes = roundUp(std::max(wanted, blockSize_), align);
    auto* begin = static_cast<char*>(std::aligned_alloc(align, bytes));
    if (!begin) throw std::bad_alloc();
    if (huge) adviseHugePages(begin, bytes);
    Chunk chunk{begin, bytes};
    auto at = std::upper_bound(chunks_.begin(), chunks_.end(), begin,
                               [](const char* p, const Chunk& c) { return std::less<>()(p, c.begin); });
    chunks_.insert(at, chunk);
    next_ = begin;
    end_ = begin + bytes / blockSize_ * blockSize_;
}

void* BlockPool::allocate() {
    ++inUse_;
    if (free_) {
        FreeBlock* b = free_;
        free_ = b->next;
        return b;
    }
    if (next_ == end_) grow();
    void* b = next_;
    next_ += blockSize_;
    return b;
}

void BlockPool::release(void* block) {
    --inUse_;
    auto* b = static_cast<FreeBlock*>(block);
    b->next = free_;
    free_ = b;
}

bool BlockPool::owns(const void* p) const {
    const char* c = static_cast<const char*>(p);
    auto at = std::upper_bound(chunks_.begin(), chunks_.end(), c,
                               [](const char* q, const Chunk& k) { return std::less<>()(q, k.begin); });
    if (at == chunks_.begin()) return false;
    --at;
    return std::less<>()(c, at->begin + at->bytes);
}

}  // namespace eng::detail
