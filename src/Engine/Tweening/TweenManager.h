#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Core/Subsystem.h"
#include "Engine/Tweening/TweenRecord.h"

namespace Engine {
class Runtime;
}

namespace Engine::Tweening {

// The engine's tweens: a pool of records and the list of those playing, in
// creation order. Advances them once per frame in the tween phase (after
// Update and coroutines), each with scaled or unscaled frame time. Reached
// through Current().GetSubsystem<TweenManager>(); the Tweening functions and
// the Tween and Sequence handles use it.
class TweenManager final : public Subsystem {
public:
    explicit TweenManager(Runtime& runtime);
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;
    ~TweenManager() override;

    void AdvanceTweens() override;

    // A fresh record that plays from the next advance. Reuses a freed slot;
    // allocates only when the pool grows.
    std::uint32_t Create(detail::RecordKind kind);
    detail::TweenRecord& record(std::uint32_t index) { return chunks_[index / kChunkSize][index % kChunkSize]; }
    // The record at `index` if it still holds the tween with `serial` and that
    // tween has not ended; otherwise nullptr.
    detail::TweenRecord* Find(std::uint32_t index, std::uint64_t serial);

    // Ends a tween or sequence where it stands, without its completion
    // callback; a sequence takes its children along.
    void Kill(std::uint32_t index);
    // Ends every playing tween and sequence with this id (none for nullptr);
    // returns how many. These two free the pool slots at once.
    int Kill(const void* id);
    void KillAll();
    // Ends a tween or sequence that reached its end: marks it, then calls its
    // completion callback; nothing when it was killed meanwhile.
    void Complete(std::uint32_t index);
    // A tween became a sequence's child: it leaves the run list.
    void Detach(std::uint32_t index);

    // Tweens and sequences playing on their own (children not counted).
    std::size_t PlayingCount() const;
    // Grows the pool to hold `count` records without further allocation.
    void Reserve(std::size_t count);

private:
    static constexpr std::uint32_t kChunkSize = 256;

    void Grow();
    void MarkDead(std::uint32_t index);
    void Sweep();
    void Release(std::uint32_t index);

    Runtime& runtime_;
    // Chunks keep records in place while the pool grows, so a callback may
    // create tweens while others are being advanced.
    std::vector<std::unique_ptr<detail::TweenRecord[]>> chunks_;
    std::uint32_t slotCount_ = 0;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<std::uint32_t> running_;
    bool advancing_ = false;
    bool needsSweep_ = false;
};

}  // namespace Engine::Tweening
