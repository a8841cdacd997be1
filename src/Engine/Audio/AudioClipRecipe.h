#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

enum class Waveform { Sine, Square, Triangle, Sawtooth, Noise };

// A short synthesised sound: one waveform gliding from `frequency` to
// `endFrequency` (a chirp; 0 keeps the frequency), shaped by an attack,
// decay, sustain, release envelope over `duration` seconds. For noise the
// frequency is the cut-off of a gentle low-pass filter.
struct AudioClipRecipe {
    Waveform waveform = Waveform::Sine;
    float frequency = 440;
    float endFrequency = 0;
    float duration = 0.2f;
    float volume = 0.8f;
    float attack = 0.01f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.1f;
    int seed = 1;
};

// The mono samples of a recipe at `sampleRate`, each in [-1, 1]. Throws
// std::invalid_argument for a duration outside 0 to 60 seconds or a
// frequency below 0.
std::vector<float> SynthesizeClip(const AudioClipRecipe& recipe, int sampleRate);

}  // namespace Engine
