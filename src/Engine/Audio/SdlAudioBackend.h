#pragma once

#include <cstdint>
#include <memory>

#include "Engine/Audio/AudioBackend.h"

namespace Engine {

// The SDL audio device, fed from the main thread through SDL's queue, kept
// about 50 ms ahead of the device.
class SdlAudioBackend final : public AudioBackend {
public:
    // The opened default device, or nullptr with a warning in the log when
    // there is no audio device.
    static std::unique_ptr<SdlAudioBackend> Open();
    ~SdlAudioBackend() override;

    int sampleRate() const override { return sampleRate_; }
    int FramesToMix(float deltaSeconds) override;
    void Submit(std::span<const float> frames) override;

private:
    SdlAudioBackend(std::uint32_t device, int sampleRate) : device_(device), sampleRate_(sampleRate) {}

    std::uint32_t device_;
    int sampleRate_;
};

}  // namespace Engine
