#pragma once

#include <vector>

#include "Engine/Audio/AudioBackend.h"

namespace Engine {

// Plays nothing, at a steady pace of game frames (deterministic), and
// records what was played. It can also keep the mixed output, for tests.
class SilentAudioBackend final : public AudioBackend {
public:
    explicit SilentAudioBackend(int sampleRate = 44100) : sampleRate_(sampleRate) {}

    int sampleRate() const override { return sampleRate_; }
    int FramesToMix(float deltaSeconds) override;
    void Submit(std::span<const float> frames) override;
    void OnPlay(const PlayRecord& record) override { played_.push_back(record); }

    const std::vector<PlayRecord>& played() const { return played_; }
    void ClearRecord() { played_.clear(); }

    // Keeps the mixed output from now on (interleaved stereo) when on.
    void CaptureOutput(bool capture) { capture_ = capture; }
    const std::vector<float>& output() const { return output_; }
    void ClearOutput() { output_.clear(); }

private:
    int sampleRate_;
    double pending_ = 0;
    bool capture_ = false;
    std::vector<PlayRecord> played_;
    std::vector<float> output_;
};

}  // namespace Engine
