#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Engine/Audio/AudioBackend.h"

namespace Engine {

// Plays nothing, at a steady pace of game frames (deterministic), and
// records what was played: the latest sounds, at least kRecordKept of them,
// so that a long headless run keeps a bounded record. It can also keep the
// mixed output, for tests.
class SilentAudioBackend final : public AudioBackend {
public:
    explicit SilentAudioBackend(int sampleRate = 44100) : sampleRate_(sampleRate) {}

    int sampleRate() const override { return sampleRate_; }
    int FramesToMix(float deltaSeconds) override;
    void Submit(std::span<const float> frames) override;
    void OnPlay(const PlayRecord& record) override;

    // At least the last kRecordKept sounds played (all of them when fewer),
    // oldest first; older ones are dropped in blocks.
    static constexpr std::size_t kRecordKept = 1024;
    const std::vector<PlayRecord>& played() const { return played_; }
    // Every sound played since the start or the last ClearRecord.
    std::uint64_t playedCount() const { return playedCount_; }
    void ClearRecord();

    // Keeps the mixed output from now on (interleaved stereo) when on.
    void CaptureOutput(bool capture) { capture_ = capture; }
    const std::vector<float>& output() const { return output_; }
    void ClearOutput() { output_.clear(); }

private:
    int sampleRate_;
    double pending_ = 0;
    bool capture_ = false;
    std::vector<PlayRecord> played_;
    std::uint64_t playedCount_ = 0;
    std::vector<float> output_;
};

}  // namespace Engine
