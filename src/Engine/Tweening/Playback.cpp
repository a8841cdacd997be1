#include "Engine/Tweening/Playback.h"

#include <algorithm>
#include <cmath>

#include "Easing/EaseExtensions.h"
#include "Engine/Tweening/TweenManager.h"

namespace Engine::Tweening::detail {

namespace {

bool Present(const TweenRecord& record) {
    if (record.hasLink && !record.link.IsPresent()) return false;
    return !record.accessor.hasTarget || record.accessor.target.IsPresent();
}

// A sequence is present while its link and every target of its live children are.
bool SequencePresent(TweenManager& manager, const TweenRecord& sequence) {
    if (sequence.hasLink && !sequence.link.IsPresent()) return false;
    for (const SequenceItem& item : sequence.items) {
        if (item.record == kNoRecord) continue;
        const TweenRecord& child = manager.record(item.record);
        if (!child.dead && !Present(child)) return false;
    }
    return true;
}

bool PlaysBackward(const TweenRecord& record, std::int64_t loop) {
    return record.loopType == LoopType::Yoyo && loop % 2 != 0;
}

// Uneased progress (0..1) of a tweener at local time `time` (0 to its span).
float Progress(const TweenRecord& tweener, double time) {
    if (tweener.duration <= 0) return 1;
    const double duration = tweener.duration;
    auto loop = static_cast<std::int64_t>(time / duration);
    double within = time - static_cast<double>(loop) * duration;
    if (!tweener.endless() && loop >= tweener.loops) {
        loop = tweener.loops - 1;
        within = duration;
    }
    if (PlaysBackward(tweener, loop)) within = duration - within;
    return static_cast<float>(within / duration);
}

// Writes a tweener's value at local time `time`, reading its start value first
// if it has not started yet.
void WriteAt(TweenRecord& tweener, double time) {
    Accessor& accessor = tweener.accessor;
    if (!tweener.started) {
        accessor.begin(accessor, tweener.from);
        tweener.to = tweener.relative ? Offset(tweener.from, tweener.endValue, tweener.blend) : tweener.endValue;
        tweener.started = true;
    }
    const float eased = Kestrow::Easing::EaseExtensions::GetValue(tweener.ease, Progress(tweener, time),
                                                                  tweener.overshoot);
    accessor.write(accessor, Interpolate(tweener.from, tweener.to, eased, tweener.blend));
}

void AdvanceTweener(TweenManager& manager, std::uint32_t index, double deltaSeconds) {
    TweenRecord& tweener = manager.record(index);
    if (!Present(tweener)) {
        manager.Kill(index);
        return;
    }
    tweener.advanced = true;
    tweener.elapsed += deltaSeconds;
    const double time = tweener.elapsed - tweener.delay;
    if (time < 0) return;
    if (!tweener.endless() && time >= tweener.span()) {
        WriteAt(tweener, tweener.span());
        manager.Complete(index);
        return;
    }
    WriteAt(tweener, time);
}

// Brings a sequence's child to the sequence position `position`: before its
// start it shows its start value (once it has one), past its end its end value.
void Place(TweenManager& manager, std::uint32_t sequenceIndex, SequenceItem& item, double position, bool forward) {
    TweenRecord& child = manager.record(item.record);
    if (child.dead) return;
    const double local = position < item.start ? kBeforeStart : std::min(position - item.start, item.span);
    if (local == item.applied) return;
    if (!Present(child)) {
        manager.Kill(sequenceIndex);
        return;
    }
    item.applied = local;
    if (local == kBeforeStart) {
        if (child.started) child.accessor.write(child.accessor, child.from);
        return;
    }
    WriteAt(child, local);
    if (forward && local == item.span && !child.dead && child.onComplete) child.onComplete();
}

// Moves a sequence's playhead inside its current loop to `position` (forward
// coordinates; kBeforeStart rewinds), updating its children in timeline order
// (reverse order when moving back) and, with `callbacks`, running each
// callback it passes. False when the sequence ended on the way.
bool MovePlayhead(TweenManager& manager, std::uint32_t index, double position, bool callbacks) {
    TweenRecord& sequence = manager.record(index);
    const double from = sequence.position;
    const bool forward = position >= from;
    const std::size_t count = sequence.items.size();
    for (std::size_t k = 0; k < count; ++k) {
        SequenceItem& item = sequence.items[forward ? k : count - 1 - k];
        if (item.record != kNoRecord) {
            Place(manager, index, item, position, forward);
        } else if (callbacks && (forward ? from < item.start && item.start <= position
                                         : position <= item.start && item.start < from)) {
            item.callback();
        }
        if (sequence.dead) return false;
    }
    sequence.position = position;
    return true;
}

// A sequence of no length plays one whole loop per frame when endless, all of
// its loops at once otherwise.
void PlayInstantLoops(TweenManager& manager, std::uint32_t index) {
    TweenRecord& sequence = manager.record(index);
    const std::int64_t count = sequence.endless() ? 1 : sequence.loops - sequence.loop;
    for (std::int64_t i = 0; i < count; ++i) {
        if (sequence.position != kBeforeStart && !MovePlayhead(manager, index, kBeforeStart, false)) return;
        if (!MovePlayhead(manager, index, 0, true)) return;
        ++sequence.loop;
    }
    if (!sequence.endless()) manager.Complete(index);
}

void AdvanceSequence(TweenManager& manager, std::uint32_t index, double deltaSeconds) {
    TweenRecord& sequence = manager.record(index);
    if (!SequencePresent(manager, sequence)) {
        manager.Kill(index);
        return;
    }
    sequence.advanced = true;
    sequence.elapsed += deltaSeconds;
    const double time = sequence.elapsed - sequence.delay;
    if (time < 0) return;
    const double length = sequence.duration;
    if (length <= 0) {
        PlayInstantLoops(manager, index);
        return;
    }
    const bool completes = !sequence.endless() && time >= length * sequence.loops;
    const std::int64_t loop = completes ? sequence.loops - 1 : static_cast<std::int64_t>(std::floor(time / length));
    const double local = completes ? length : time - static_cast<double>(loop) * length;
    while (sequence.loop < loop) {
        if (!MovePlayhead(manager, index, PlaysBackward(sequence, sequence.loop) ? 0 : length, true)) return;
        ++sequence.loop;
        if (sequence.loopType == LoopType::Restart && !MovePlayhead(manager, index, kBeforeStart, false)) return;
    }
    const double position = PlaysBackward(sequence, loop) ? length - local : local;
    if (!MovePlayhead(manager, index, position, true)) return;
    if (completes) manager.Complete(index);
}

}  // namespace

void Advance(TweenManager& manager, std::uint32_t index, double deltaSeconds) {
    if (manager.record(index).kind == RecordKind::Sequence) {
        AdvanceSequence(manager, index, deltaSeconds);
    } else {
        AdvanceTweener(manager, index, deltaSeconds);
    }
}

}  // namespace Engine::Tweening::detail
