/*
 * Resolves a handle to its pooled record and writes options into it. Each operation goes through
 * Live(), which looks the record up again by index and serial, so a handle stores no pointer to
 * it. Delay and loop arguments are checked before that lookup and therefore throw even on an ended
 * tween.
 */
#include "Engine/Tweening/Handle.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "Engine/Core/Runtime.h"
#include "Engine/Tweening/TweenManager.h"

namespace Engine::Tweening::detail {

namespace {

void CheckNotNested(const TweenRecord& record, const char* option) {
    if (record.nested) {
        throw std::logic_error(std::string("Tween ") + option +
                               ": a tween inside a sequence takes its timing from the sequence; set it before adding");
    }
}

}  // namespace

void CheckSeconds(float seconds, const char* what) {
    // The negated comparison also rejects NaN, for which `seconds < 0` would be false.
    if (!(seconds >= 0) || std::isinf(seconds)) {
        throw std::invalid_argument(std::string("Tween ") + what + " must be zero or more seconds, got " +
                                    std::to_string(seconds));
    }
}

bool Handle::IsActive() const { return Live() != nullptr; }

void Handle::Kill() const {
    // The index alone is enough here because Live() has just matched the serial.
    if (Live() != nullptr) manager().Kill(id_.index);
}

TweenRecord* Handle::Live() const {
    if (id_.serial == 0 || !HasCurrent()) return nullptr;
    // Uses the lookup that can yield nullptr, so an engine without a TweenManager reads as having
    // no live tween.
    TweenManager* found = Current().FindSubsystem<TweenManager>();
    return found != nullptr ? found->Find(id_.index, id_.serial) : nullptr;
}

TweenManager& Handle::manager() const { return Current().GetSubsystem<TweenManager>(); }

void Handle::ApplyDelay(float seconds) const {
    CheckSeconds(seconds, "delay");
    if (TweenRecord* record = Live()) {
        CheckNotNested(*record, "delay");
        record->delay = seconds;
    }
}

void Handle::ApplyLoops(int count, LoopType type) const {
    if (count < -1) throw std::invalid_argument("Tween loops must be -1 (endless) or more, got " + std::to_string(count));
    if (TweenRecord* record = Live()) {
        CheckNotNested(*record, "loops");
        // Stored loops are thus -1 or at least 1: a count of 0 becomes 1.
        record->loops = count == 0 ? 1 : count;
        record->loopType = type;
    }
}

void Handle::ApplyId(const void* id) const {
    if (TweenRecord* record = Live()) record->id = id;
}

void Handle::ApplyLink(EngineObject& object) const {
    if (TweenRecord* record = Live()) {
        record->link.Reset(&object);
        // The flag tells a tween that was never linked from one whose linked object has gone.
        record->hasLink = true;
    }
}

void Handle::ApplyUnscaled(bool unscaled) const {
    if (TweenRecord* record = Live()) record->unscaled = unscaled;
}

void Handle::ApplyOnComplete(std::function<void()> callback) const {
    if (TweenRecord* record = Live()) record->onComplete = std::move(callback);
}

}  // namespace Engine::Tweening::detail
