// The benchmark programs define the C allocation functions themselves: the
// dynamic linker binds every library of the process (libstdc++'s operator
// new, Bullet, SDL, SQLite, libc itself) to these, and they count and forward
// to glibc's own allocator. Under AddressSanitizer, which owns malloc, the
// sanitizer's allocation hook counts instead.
#include "support/AllocationCounter.h"

#include <atomic>
#include <cstddef>

namespace {
std::atomic<std::uint64_t> allocations{0};

inline void CountOne() { allocations.fetch_add(1, std::memory_order_relaxed); }
}  // namespace

namespace AllocationCounter {
std::uint64_t Count() { return allocations.load(std::memory_order_relaxed); }
}  // namespace AllocationCounter

#if defined(__SANITIZE_ADDRESS__)

// From the sanitizer runtime (its header is not always installed).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onAllocation)(const volatile void*, std::size_t),
                                                         void (*onFree)(const volatile void*));

namespace {
void OnAllocation(const volatile void*, std::size_t) { CountOne(); }
void OnFree(const volatile void*) {}

const bool hooked = __sanitizer_install_malloc_and_free_hooks(OnAllocation, OnFree) != 0;
}  // namespace

#else

#include <cerrno>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* memory);

void* malloc(std::size_t size) {
    CountOne();
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) {
    CountOne();
    return __libc_calloc(count, size);
}

void* realloc(void* memory, std::size_t size) {
    CountOne();
    return __libc_realloc(memory, size);
}

void free(void* memory) { __libc_free(memory); }

void* memalign(std::size_t alignment, std::size_t size) {
    CountOne();
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
    CountOne();
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** result, std::size_t alignment, std::size_t size) {
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return EINVAL;
    CountOne();
    void* memory = __libc_memalign(alignment, size);
    if (memory == nullptr) return ENOMEM;
    *result = memory;
    return 0;
}
}  // extern "C"

#endif
