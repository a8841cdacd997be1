#pragma once

#include <memory>
#include <span>
#include <vector>

#include "Engine/Audio/AudioBackend.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Subsystem.h"

namespace Engine {

class AudioClip;
class AudioSource;
class Runtime;
class SilentAudioBackend;

// The runtime's sound: the voices that play, mixed at the end of every
// frame (pitch by resampling, volume by source, mixer group and mixer) and
// handed to the backend. The silent backend plays until OpenDevice switches
// to the sound device.
class AudioSystem : public Subsystem {
public:
    explicit AudioSystem(Runtime& runtime);
    ~AudioSystem() override;

    // Switches to the sound device; without one logs a warning, keeps the
    // silent backend and returns false.
    bool OpenDevice();
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }
    // The silent backend with its record, or nullptr when a device plays.
    SilentAudioBackend* silentBackend();

    // For AudioSource: a new voice of `clip` from `source`. The main voice
    // (not a one-shot) replaces the source's previous main voice.
    void Play(AudioSource& source, AudioClip& clip, float volumeScale, bool oneShot);
    void Stop(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;
    int playingVoices() const;

    // Mixes the next frames (interleaved stereo, added to what `output`
    // holds) and advances the voices.
    void Mix(std::span<float> output);

    void Render() override;

private:
    struct Voice {
        Ref<AudioSource> source;
        Ref<AudioClip> clip;
        double position = 0;  // in samples of the clip
        float volumeScale = 1;
        bool oneShot = false;
        bool playing = false;
    };

    void MixVoice(Voice& voice, std::span<float> output);

    std::unique_ptr<AudioBackend> backend_;
    std::vector<Voice> voices_;
    std::vector<float> buffer_;
};

}  // namespace Engine
