#pragma once

#include <functional>

#include "Engine/Tweening/Handle.h"
#include "Engine/Tweening/Tween.h"

namespace Engine::Tweening {

// A handle to a timeline of tweens and callbacks that plays as one (made by
// Tweening::CreateSequence). Fill it in the frame it is made: once it has
// begun playing, or ended, adding throws std::logic_error. A tween added must
// be fresh (not yet played, in no other sequence, with a finite number of
// loops; std::logic_error otherwise); its own delay shifts it on the
// timeline, and from then on it belongs to the sequence: Tweening::Kill(id)
// and Kill() on its handle still end it, the sequence going on without it.
class Sequence : public BasicTween<Sequence> {
public:
    using BasicTween::BasicTween;

    // Puts `tween` at the end of the timeline.
    Sequence Append(const Tween& tween) const;
    // Puts `tween` at the start of the item added last, so that both play together.
    Sequence Join(const Tween& tween) const;
    // Puts `tween` at `position` seconds from the start (the timeline grows to hold it).
    Sequence Insert(float position, const Tween& tween) const;
    // Adds a pause of `seconds` at the end.
    Sequence AppendInterval(float seconds) const;
    // Adds a call at the end; it runs each time the playhead passes it, once per loop.
    Sequence AppendCallback(std::function<void()> callback) const;

    // Seconds of one loop, its delay not included; 0 once it has ended.
    float Duration() const;

private:
    detail::TweenRecord& Editable() const;
    void Place(double position, const Tween& tween) const;
};

}  // namespace Engine::Tweening
