#pragma once

#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Audio/SilentAudioBackend.h"
#include "Support/EngineTest.h"

namespace AudioTests {

// A headless engine whose silent audio backend keeps its output.
class AudioTest : public EngineTest {
protected:
    AudioTest();

    Engine::AudioSystem& audio() { return engine().GetSubsystem<Engine::AudioSystem>(); }
    Engine::SilentAudioBackend& backend() { return *audio().silentBackend(); }

    // A steady sine tone without fades, `seconds` long.
    Engine::AudioClip& Tone(float frequency, float seconds, float volume = 0.5f);
    // A source on a new object, not playing on its own.
    Engine::AudioSource& Source(const char* name = "Speaker");

    // The left channel of the output kept so far.
    std::vector<float> Left();
    // The largest magnitude in the output kept so far.
    float Peak();
    // How many times the left channel changes sign.
    static int ZeroCrossings(const std::vector<float>& samples);
};

}  // namespace AudioTests
