/*
 * Diverts log output into its own sink; the destructor undoes the constructor's steps in reverse
 * order.
 */
#include "Engine/Platform/ScopedLogCapture.h"

#include "Engine/Platform/Log.h"

namespace Engine {

ScopedLogCapture::ScopedLogCapture() : stderrWasEnabled_(Log::IsStderrEnabled()) {
    Log::SetStderrEnabled(false);
    Log::AddSink(sink_);
}

ScopedLogCapture::~ScopedLogCapture() {
    Log::RemoveSink(sink_);
    Log::SetStderrEnabled(stderrWasEnabled_);
}

}  // namespace Engine
