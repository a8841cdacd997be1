#pragma once

#include <vector>

#include "Engine/Core/Subsystem.h"
#include "Engine/Math/Vector2.h"

namespace Engine {

class Runtime;

enum class PointerPhase { Down, Move, Up };

// One pointer event in screen pixels (origin bottom left), from the mouse, a
// touch or a script.
struct PointerSample {
    PointerPhase phase = PointerPhase::Down;
    Vector2 position;
    int pointerId = 0;
};

// Pointer events waiting for the next input dispatch. Backends and scripted
// input push; the event system takes them in the input phase of the frame.
class PointerQueue : public Subsystem {
public:
    explicit PointerQueue(Runtime&) { pending_.reserve(64); }

    void Push(const PointerSample& sample) { pending_.push_back(sample); }
    // Moves the waiting events into `taken` (emptied first).
    void TakeAll(std::vector<PointerSample>& taken) {
        taken.clear();
        taken.swap(pending_);
    }
    bool empty() const { return pending_.empty(); }

private:
    std::vector<PointerSample> pending_;
};

}  // namespace Engine
