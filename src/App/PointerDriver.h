#pragma once

#include "Engine/Input/PointerQueue.h"

namespace App {

// Plays the pointer in a run without a hand on it: an input script, the
// autoplay bot. The run asks every driver once a frame, before the frame.
class PointerDriver {
public:
    virtual ~PointerDriver() = default;
    // Pushes the pointer events due by `time` (seconds of unscaled time since
    // the start of the run) that were not pushed yet.
    virtual void PushDue(double time, Engine::PointerQueue& pointers) = 0;
};

}  // namespace App
