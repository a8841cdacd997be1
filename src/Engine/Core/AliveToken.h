#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace Engine {

// A flag shared by an engine object and the references that watch it: true
// until the object is freed, and kept as long as a handle to it is. Handles
// are counted with plain arithmetic, not atomics: engine objects and the
// references to them live on the main thread, and copying a reference is the
// commonest thing the engine does. Flags come and go with engine objects,
// thousands at a scene load, so freed ones are kept on a list per thread and
// handed out again instead of reaching malloc.
class AliveToken {
public:
    AliveToken() = default;
    AliveToken(std::nullptr_t) {}
    // A new flag, reading true.
    static AliveToken Make();

    AliveToken(const AliveToken& other) : block_(other.block_) {
        if (block_ != nullptr) ++block_->handles;
    }
    AliveToken(AliveToken&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
    AliveToken& operator=(const AliveToken& other) {
        AliveToken copy(other);
        std::swap(block_, copy.block_);
        return *this;
    }
    AliveToken& operator=(AliveToken&& other) noexcept {
        AliveToken moved(std::move(other));
        std::swap(block_, moved.block_);
        return *this;
    }
    ~AliveToken() {
        if (block_ != nullptr && --block_->handles == 0) Free(block_);
    }

    void reset() { AliveToken().Swap(*this); }
    explicit operator bool() const { return block_ != nullptr; }
    bool& operator*() const { return block_->alive; }
    // The flag, or nullptr for an empty handle.
    const bool* get() const { return block_ != nullptr ? &block_->alive : nullptr; }

private:
    struct Block {
        std::uint32_t handles;
        bool alive;
    };

    explicit AliveToken(Block* block) : block_(block) {}
    void Swap(AliveToken& other) noexcept { std::swap(block_, other.block_); }
    static void Free(Block* block);

    Block* block_ = nullptr;
};

}  // namespace Engine
