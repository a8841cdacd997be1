#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Reflection/Reflect.h"

namespace Engine {

class AudioClip;
class AudioMixerGroup;

// Plays clips. Play starts the clip (looping when `loop`), replacing what
// Play started before; PlayOneShot adds a sound that overlaps everything
// else the source plays. Pitch (0 or more; 2 is an octave up and twice as
// fast) and volume apply to all of the source's sounds while they play; the
// output group's and its mixer's levels too. A source that is switched off
// or whose object is deactivated stops.
class AudioSource : public Behaviour {
public:
    AudioClip* clip() const { return clip_.get(); }
    void SetClip(AudioClip* clip);
    float volume() const { return volume_; }
    void SetVolume(float volume) { volume_ = volume; }
    float pitch() const { return pitch_; }
    void SetPitch(float pitch) { pitch_ = pitch; }
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    AudioMixerGroup* outputAudioMixerGroup() const { return outputAudioMixerGroup_.get(); }
    void SetOutputAudioMixerGroup(AudioMixerGroup* group);

    void Play();
    void Stop();
    // Nothing happens without a clip.
    void PlayOneShot(AudioClip* clip, float volumeScale = 1);
    bool isPlaying() const;

    // The gain of the output group and its mixer (1 without a group).
    float outputGain() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    ENGINE_REFLECT(AudioSource)

    bool CanPlay(const char* what);

    Ref<AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool playOnAwake_ = true;
    Ref<AudioMixerGroup> outputAudioMixerGroup_;
};

}  // namespace Engine
