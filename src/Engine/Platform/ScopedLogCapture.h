#pragma once

#include "Engine/Platform/CapturingLogSink.h"

namespace Engine {

// For its lifetime, adds a capturing sink to the log and switches the standard error sink off;
// on destruction removes the sink and puts the standard error switch back as it was.
class ScopedLogCapture {
public:
    ScopedLogCapture();
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    CapturingLogSink& sink() { return sink_; }
    const CapturingLogSink& sink() const { return sink_; }

private:
    CapturingLogSink sink_;
    bool stderrWasEnabled_;
};

}  // namespace Engine
