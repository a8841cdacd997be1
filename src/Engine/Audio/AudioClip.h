#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Audio/AudioClipRecipe.h"
#include "Engine/Core/Asset.h"
#include "Engine/Reflection/Reflect.h"

namespace Engine {

// A sound: synthesised from its recipe, or read from the WAV file named by
// `file` (relative to the content folder) when that is set. Made on first
// use and again after its authored values change (OnValidate); a sound
// that cannot be made is reported and stays silent.
class AudioClip : public Asset {
public:
    static constexpr int kSynthesisRate = 44100;

    AudioClipRecipe recipe() const;
    void SetRecipe(const AudioClipRecipe& recipe);
    const std::string& file() const { return file_; }
    void SetFile(std::string file);
    // Gives the clip samples made in code (mono, [-1, 1]).
    void SetSamples(std::vector<float> samples, int sampleRate);

    const std::vector<float>& samples();
    int sampleRate();
    // Seconds at pitch 1.
    float length();

    void OnValidate() override { stale_ = true; }

private:
    ENGINE_REFLECT(AudioClip)

    void Make();
    std::filesystem::path ResolveFile() const;

    std::string file_;
    Waveform waveform_ = Waveform::Sine;
    float frequency_ = 440;
    float endFrequency_ = 0;
    float duration_ = 0.2f;
    float volume_ = 0.8f;
    float attack_ = 0.01f;
    float decay_ = 0.05f;
    float sustain_ = 0.7f;
    float release_ = 0.1f;
    int seed_ = 1;

    std::vector<float> samples_;
    int sampleRate_ = kSynthesisRate;
    bool stale_ = true;
};

}  // namespace Engine
