#pragma once

#include <cstdint>
#include <functional>

#include "Engine/Tweening/LoopType.h"

namespace Engine {
class EngineObject;
}

namespace Engine::Tweening {
class TweenManager;
}

namespace Engine::Tweening::detail {

struct TweenRecord;

// Which pooled record a handle names, and which of the tweens that slot held.
struct RecordId {
    std::uint32_t index = 0;
    std::uint64_t serial = 0;  // 0: no tween
};

// A checked reference to a tween or sequence in the current engine. It stays
// safe to use after its tween has ended: it then reads as inactive and its
// option setters do nothing, like a stale generation-checked handle.
class Handle {
public:
    Handle() = default;
    explicit Handle(RecordId id) : id_(id) {}

    // True until it completes or is killed.
    bool IsActive() const;
    // Ends it where it stands, without its completion callback; inside a
    // sequence the sequence goes on without it. Nothing happens once it has ended.
    void Kill() const;

    RecordId id() const { return id_; }

protected:
    // The live record, or nullptr once it has ended (or when no engine runs).
    TweenRecord* Live() const;
    TweenManager& manager() const;

    void ApplyDelay(float seconds) const;
    void ApplyLoops(int count, LoopType type) const;
    void ApplyId(const void* id) const;
    void ApplyLink(EngineObject& object) const;
    void ApplyUnscaled(bool unscaled) const;
    void ApplyOnComplete(std::function<void()> callback) const;

private:
    RecordId id_;
};

// Throws std::invalid_argument naming `what` when `seconds` is negative or not a number.
void CheckSeconds(float seconds, const char* what);

}  // namespace Engine::Tweening::detail

namespace Engine::Tweening {

// The options tweens and sequences share. Each setter returns the handle, so
// options chain: Tweening::ScaleTo(t, 2, 0.5f).SetDelay(1).SetLoops(-1, LoopType::Yoyo).
// On a tween that has ended they do nothing.
template <class Self>
class BasicTween : public detail::Handle {
public:
    using Handle::Handle;

    // Seconds to wait before it begins; once, not per loop. Throws
    // std::invalid_argument when negative, std::logic_error inside a sequence.
    Self SetDelay(float seconds) const {
        ApplyDelay(seconds);
        return self();
    }
    // Plays `count` times (-1: without end; 0 counts as 1), each loop
    // restarting or going back and forth. Throws std::invalid_argument below
    // -1, std::logic_error inside a sequence.
    Self SetLoops(int count, LoopType type = LoopType::Restart) const {
        ApplyLoops(count, type);
        return self();
    }
    // Tags it for Tweening::Kill(id); any object's address serves.
    Self SetId(const void* id) const {
        ApplyId(id);
        return self();
    }
    // Ties it to an engine object: once that object is absent it ends quietly
    // at its next update.
    Self SetLink(EngineObject& object) const {
        ApplyLink(object);
        return self();
    }
    // With true it advances by unscaled (real) frame time, ignoring the time scale.
    Self SetUpdate(bool unscaledTime) const {
        ApplyUnscaled(unscaledTime);
        return self();
    }
    // Called once when it reaches its end (never for endless loops, never when killed).
    Self OnComplete(std::function<void()> callback) const {
        ApplyOnComplete(std::move(callback));
        return self();
    }

private:
    Self self() const { return Self(id()); }
};

}  // namespace Engine::Tweening
