/*
 * Fills a sequence's timeline before playback first touches it. The adding calls fetch the record
 * through Editable, which throws once the sequence has ended or advanced; tweens then go through
 * Place, which checks the child, turns it into an item and takes it off the manager's run list.
 * InsertItem keeps items sorted by start, the order in which playback walks them. The record's
 * duration (the end of the timeline) and lastInsert (the position Join reuses) decide where the
 * next piece goes.
 */
#include "Engine/Tweening/Sequence.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "Engine/Tweening/TweenManager.h"

namespace Engine::Tweening {

namespace {

void InsertItem(detail::TweenRecord& sequence, detail::SequenceItem item) {
    // After every item starting at the same time: equal starts keep the order they were added in.
    const auto at = std::upper_bound(sequence.items.begin(), sequence.items.end(), item.start,
                                     [](double start, const detail::SequenceItem& other) { return start < other.start; });
    sequence.items.insert(at, std::move(item));
}

[[noreturn]] void Refuse(const char* reason) { throw std::logic_error(std::string("Sequence: ") + reason); }

}  // namespace

detail::TweenRecord& Sequence::Editable() const {
    detail::TweenRecord* sequence = Live();
    if (sequence == nullptr) Refuse("cannot add to a sequence that has ended");
    if (sequence->advanced) Refuse("cannot add to a sequence that has begun playing");
    return *sequence;
}

void Sequence::Place(double position, const Tween& tween) const {
    detail::TweenRecord& sequence = Editable();
    TweenManager& tweens = manager();
    detail::TweenRecord* child = tweens.Find(tween.id().index, tween.id().serial);
    // These checks run before anything is written, so a refused tween leaves both records
    // unchanged.
    if (child == nullptr) Refuse("the tween to add has ended");
    if (child->nested) Refuse("the tween to add is already in a sequence");
    if (child->advanced) Refuse("the tween to add has already begun playing");
    if (child->endless()) Refuse("a tween with endless loops cannot go into a sequence");

    detail::SequenceItem item;
    // The child's delay is folded into its start: placed at 2 with a delay of 0.5 and a span of 1,
    // it starts at 2.5 and the timeline reaches at least 3.5.
    item.start = position + child->delay;
    item.span = child->span();
    item.record = tween.id().index;
    sequence.duration = std::max(sequence.duration, static_cast<float>(item.start + item.span));
    // Kept without the child's delay, so a joined tween is shifted by its own delay only.
    sequence.lastInsert = position;
    InsertItem(sequence, std::move(item));
    child->parent = id().index;
    tweens.Detach(tween.id().index);
}

Sequence Sequence::Append(const Tween& tween) const {
    Place(Editable().duration, tween);
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    Place(Editable().lastInsert, tween);
    return *this;
}

Sequence Sequence::Insert(float position, const Tween& tween) const {
    detail::CheckSeconds(position, "position in a sequence");
    Place(position, tween);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    detail::CheckSeconds(seconds, "interval");
    detail::TweenRecord& sequence = Editable();
    // The pause counts as the last item: after a 1 second pause at the end of a 2 second timeline,
    // Join places at 2 and Append at 3.
    sequence.lastInsert = sequence.duration;
    sequence.duration += seconds;
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    if (!callback) throw std::invalid_argument("Sequence: the callback to append is empty");
    detail::TweenRecord& sequence = Editable();
    detail::SequenceItem item;
    // A callback takes no time, so a tween appended next without a delay shares its start and is
    // sorted behind it.
    item.start = sequence.duration;
    item.callback = std::move(callback);
    sequence.lastInsert = sequence.duration;
    InsertItem(sequence, std::move(item));
    return *this;
}

float Sequence::Duration() const {
    const detail::TweenRecord* sequence = Live();
    return sequence != nullptr ? sequence->duration : 0;
}

}  // namespace Engine::Tweening
