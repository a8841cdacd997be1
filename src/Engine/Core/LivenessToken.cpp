#include "Engine/Core/LivenessToken.h"

#include <cstddef>
#include <new>

namespace Engine::detail {

#if defined(__SANITIZE_ADDRESS__)

// Under AddressSanitizer every token comes from the heap, which it watches.
std::shared_ptr<bool> MakeLivenessToken() { return std::make_shared<bool>(true); }

#else

namespace {

struct FreeBlock {
    FreeBlock* next;
};

// The freed token blocks of this thread. A token dropped after the thread's
// list was destroyed (by a static object ending after the thread's locals)
// goes back to the heap.
thread_local bool listEnded = false;

struct FreeList {
    FreeBlock* head = nullptr;

    ~FreeList() {
        listEnded = true;
        while (head != nullptr) {
            FreeBlock* block = head;
            head = block->next;
            ::operator delete(block);
        }
    }
};

thread_local FreeList freeList;

// The allocator of the tokens' blocks (shared_ptr's control block with the
// flag inside): one size only, as allocate_shared rebinds it to that block.
template <class T>
struct TokenAllocator {
    using value_type = T;

    TokenAllocator() = default;
    template <class U>
    TokenAllocator(const TokenAllocator<U>&) {}

    T* allocate(std::size_t count) {
        static_assert(sizeof(T) >= sizeof(FreeBlock) && alignof(T) <= alignof(std::max_align_t));
        if (count == 1 && !listEnded && freeList.head != nullptr) {
            FreeBlock* block = freeList.head;
            freeList.head = block->next;
            return reinterpret_cast<T*>(block);
        }
        return static_cast<T*>(::operator new(count * sizeof(T)));
    }

    void deallocate(T* memory, std::size_t count) {
        if (count != 1 || listEnded) {
            ::operator delete(memory);
            return;
        }
        auto* block = reinterpret_cast<FreeBlock*>(memory);
        block->next = freeList.head;
        freeList.head = block;
    }

    template <class U>
    bool operator==(const TokenAllocator<U>&) const {
        return true;
    }
};

}  // namespace

std::shared_ptr<bool> MakeLivenessToken() { return std::allocate_shared<bool>(TokenAllocator<bool>(), true); }

#endif

}  // namespace Engine::detail
