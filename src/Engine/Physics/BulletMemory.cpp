// Bullet allocates through one hook: its broadphase proxies and tree nodes,
// contact algorithms beyond its own pools, manifolds, arrays. Freed small
// blocks are kept on free lists by size and handed out again, so bodies that
// enter and leave the world during play (balls launched and collected) reuse
// memory instead of reaching malloc. The lists keep what the busiest moment
// needed. Installed at start-up, before Bullet allocates anything; left out
// under AddressSanitizer, which should watch Bullet's blocks itself.
#include <LinearMath/btAlignedAllocator.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <mutex>

#if !defined(__SANITIZE_ADDRESS__)

namespace {

constexpr std::size_t kGranule = 16;
constexpr std::size_t kLargestKept = 1024;
constexpr std::size_t kClasses = kLargestKept / kGranule;
constexpr std::size_t kNotKept = kClasses + 1;

// In front of every block; 16 bytes, so the block keeps malloc's alignment.
struct alignas(16) Header {
    std::size_t sizeClass;
};

struct FreeBlock {
    FreeBlock* next;
};

std::mutex lock;
FreeBlock* freeLists[kClasses + 1] = {};

void* Allocate(std::size_t size) {
    const std::size_t sizeClass = (size + kGranule - 1) / kGranule;
    if (sizeClass > kClasses) {
        auto* header = static_cast<Header*>(std::malloc(sizeof(Header) + size));
        if (header == nullptr) return nullptr;
        header->sizeClass = kNotKept;
        return header + 1;
    }
    {
        const std::lock_guard<std::mutex> guard(lock);
        if (FreeBlock* block = freeLists[sizeClass]) {
            freeLists[sizeClass] = block->next;
            return block;
        }
    }
    auto* header = static_cast<Header*>(std::malloc(sizeof(Header) + std::max<std::size_t>(sizeClass, 1) * kGranule));
    if (header == nullptr) return nullptr;
    header->sizeClass = sizeClass;
    return header + 1;
}

void Free(void* memory) {
    if (memory == nullptr) return;
    Header* header = static_cast<Header*>(memory) - 1;
    if (header->sizeClass == kNotKept) {
        std::free(header);
        return;
    }
    auto* block = static_cast<FreeBlock*>(memory);
    const std::lock_guard<std::mutex> guard(lock);
    block->next = freeLists[header->sizeClass];
    freeLists[header->sizeClass] = block;
}

const bool installed = [] {
    btAlignedAllocSetCustom(Allocate, Free);
    return true;
}();

}  // namespace

#endif
