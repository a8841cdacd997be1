#pragma once

#include <cstdint>
#include <span>

#include "Engine/Core/Ref.h"

namespace Engine {

class AudioClip;
class AudioSource;

// A sound that started: which clip, from which source, when, and at which
// pitch and volume (the source's volume times the one-shot's scale, before
// the mixer).
struct PlayRecord {
    Ref<AudioClip> clip;
    Ref<AudioSource> source;
    float time = 0;           // game time (Time::time)
    std::int64_t frame = 0;   // Time::frameCount
    float pitch = 1;
    float volume = 1;
    bool oneShot = false;
};

// Where mixed sound goes: a sound device, or nowhere (the silent backend,
// which keeps a record for tests).
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Stereo frames per second.
    virtual int sampleRate() const = 0;
    // How many stereo frames to mix now, after a frame of `deltaSeconds`.
    virtual int FramesToMix(float deltaSeconds) = 0;
    // The mixed frames, interleaved left and right, each in [-1, 1].
    virtual void Submit(std::span<const float> frames) = 0;
    // Told of every sound that starts.
    virtual void OnPlay(const PlayRecord& record) { (void)record; }
};

}  // namespace Engine
