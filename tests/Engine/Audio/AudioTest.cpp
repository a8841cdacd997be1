/*
 * Gives the audio tests their sounds and measurements: it creates tones and sources in the engine
 * and reads the silent backend's interleaved stereo output back.
 */
#include "AudioTest.h"

#include <cmath>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"

namespace AudioTests {

// Capture must be on before anything is mixed, or the measuring helpers would find no output.
AudioTest::AudioTest() { backend().CaptureOutput(true); }

Engine::AudioClip& AudioTest::Tone(float frequency, float seconds, float volume) {
    auto& clip = engine().CreateAsset<Engine::AudioClip>("Tone");
    clip.SetRecipe({.waveform = Engine::Waveform::Sine,
                    .frequency = frequency,
                    .duration = seconds,
                    .volume = volume,
                    .attack = 0,
                    .decay = 0,
                    .sustain = 1,
                    .release = 0});
    return clip;
}

Engine::AudioSource& AudioTest::Source(const char* name) {
    auto& source = Engine::SceneObject::Create(name).AddComponent<Engine::AudioSource>();
    // Set before a clip is assigned, so a test decides itself when playing starts.
    source.SetPlayOnAwake(false);
    return source;
}

std::vector<float> AudioTest::Left() {
    const std::vector<float>& output = backend().output();
    std::vector<float> left;
    // Left samples sit at the even indexes.
    for (std::size_t i = 0; i < output.size(); i += 2) left.push_back(output[i]);
    return left;
}

float AudioTest::Peak() {
    float peak = 0;
    for (float value : backend().output()) peak = std::max(peak, std::abs(value));
    return peak;
}

int AudioTest::ZeroCrossings(const std::vector<float>& samples) {
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        // Zero counts as positive, so silence gives no crossings.
        if ((samples[i - 1] < 0) != (samples[i] < 0)) ++crossings;
    }
    return crossings;
}

}  // namespace AudioTests
