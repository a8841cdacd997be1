#include "Engine/Audio/SilentAudioBackend.h"

#include <cmath>

namespace Engine {

int SilentAudioBackend::FramesToMix(float deltaSeconds) {
    if (!(deltaSeconds > 0)) return 0;
    pending_ += static_cast<double>(deltaSeconds) * sampleRate_;
    const double whole = std::floor(pending_);
    pending_ -= whole;
    return static_cast<int>(whole);
}

void SilentAudioBackend::Submit(std::span<const float> frames) {
    if (capture_) output_.insert(output_.end(), frames.begin(), frames.end());
}

}  // namespace Engine
