#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "Easing/Ease.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tweening/Accessor.h"
#include "Engine/Tweening/LoopType.h"
#include "Engine/Tweening/TweenValue.h"

namespace Engine::Tweening::detail {

inline constexpr std::uint32_t kNoRecord = std::numeric_limits<std::uint32_t>::max();
// A playhead or child position before the start: nothing written yet in this pass.
inline constexpr double kBeforeStart = -1;
inline constexpr float kDefaultOvershoot = 1.70158f;

enum class RecordKind : std::uint8_t { Tweener, Sequence };

// One entry on a sequence's timeline: a tween (record) or a callback.
struct SequenceItem {
    double start = 0;  // position in the sequence, the tween's own delay included
    double span = 0;   // the tween's duration times its loops; 0 for a callback
    std::uint32_t record = kNoRecord;
    std::function<void()> callback;
    double applied = kBeforeStart;  // the tween's local time last written
};

// A pooled tween or sequence. A slot is reused once its tween has ended; the
// serial tells a handle whether the slot still holds its tween. What every
// frame reads comes first, so a running tweener touches few cache lines.
struct TweenRecord {
    std::uint64_t serial = 0;  // 0: free
    RecordKind kind = RecordKind::Tweener;
    bool dead = false;      // killed or completed; released at the next sweep
    bool nested = false;    // owned by the sequence `parent`
    bool advanced = false;  // has taken part in a frame
    bool started = false;   // start value read (tweener)
    bool unscaled = false;
    bool relative = false;
    bool hasLink = false;
    float delay = 0;
    float duration = 0;  // a tweener's duration; a sequence's length of one loop
    int loops = 1;       // -1: endless
    LoopType loopType = LoopType::Restart;
    Blend blend = Blend::Linear;
    Kestrow::Easing::Ease ease = Kestrow::Easing::Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    double elapsed = 0;  // time since it began playing, delay included
    TweenValue from;
    TweenValue to;
    Accessor accessor;

    Ref<EngineObject> link;
    const void* id = nullptr;
    std::uint32_t parent = kNoRecord;
    TweenValue endValue;  // as given (an offset when relative)
    std::function<void()> onComplete;

    // Sequence.
    std::vector<SequenceItem> items;  // ordered by start, then by insertion
    double lastInsert = 0;
    std::int64_t loop = 0;
    double position = kBeforeStart;  // playhead in the current loop, forward coordinates

    bool endless() const { return loops < 0; }
    // A tweener's time from its start to its end, all loops.
    double span() const { return static_cast<double>(duration) * loops; }
};

}  // namespace Engine::Tweening::detail
