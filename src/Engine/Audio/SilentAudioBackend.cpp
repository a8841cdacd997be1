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

void SilentAudioBackend::OnPlay(const PlayRecord& record) {
    // Dropping the oldest half when the record is full moves each record at
    // most once, and the vector, once grown, never allocates again.
    if (played_.size() >= 2 * kRecordKept) played_.erase(played_.begin(), played_.begin() + kRecordKept);
    played_.push_back(record);
    ++playedCount_;
}

void SilentAudioBackend::ClearRecord() {
    played_.clear();
    playedCount_ = 0;
}

void SilentAudioBackend::Submit(std::span<const float> frames) {
    if (capture_) output_.insert(output_.end(), frames.begin(), frames.end());
}

}  // namespace Engine
