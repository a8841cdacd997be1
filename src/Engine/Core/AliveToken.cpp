#include "Engine/Core/AliveToken.h"

#include <new>

namespace Engine {

#if defined(__SANITIZE_ADDRESS__)

// Under AddressSanitizer every flag comes from the heap, which it watches.
AliveToken AliveToken::Make() { return AliveToken(new Block{1, true}); }

void AliveToken::Free(Block* block) { delete block; }

#else

namespace {

struct FreeBlock {
    FreeBlock* next;
};

// A flag freed after this thread's list was destroyed (by a static object
// ending after the thread's locals) goes back to the heap.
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

constexpr std::size_t kBlockSize = 16;  // room for a Block or a FreeBlock

}  // namespace

AliveToken AliveToken::Make() {
    static_assert(sizeof(Block) <= kBlockSize && sizeof(FreeBlock) <= kBlockSize);
    void* memory = nullptr;
    if (!listEnded && freeList.head != nullptr) {
        memory = freeList.head;
        freeList.head = freeList.head->next;
    } else {
        memory = ::operator new(kBlockSize);
    }
    return AliveToken(new (memory) Block{1, true});
}

void AliveToken::Free(Block* block) {
    block->~Block();
    if (listEnded) {
        ::operator delete(block);
        return;
    }
    auto* freed = new (block) FreeBlock{freeList.head};
    freeList.head = freed;
}

#endif

}  // namespace Engine
