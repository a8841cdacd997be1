#pragma once

#include "Engine/Core/Asset.h"
#include "Engine/Core/Ref.h"
#include "Engine/Reflection/Reflect.h"

namespace Engine {

class AudioMixer;

// An output of a mixer that audio sources route to, with its own level in
// decibels.
class AudioMixerGroup : public Asset {
public:
    AudioMixer* audioMixer() const;
    void SetAudioMixer(AudioMixer* mixer);
    float volume() const { return volume_; }
    void SetVolume(float decibels) { volume_ = decibels; }

    // The linear gain of the group and its mixer.
    float gain() const;

private:
    ENGINE_REFLECT(AudioMixerGroup)

    Ref<AudioMixer> audioMixer_;
    float volume_ = 0;
};

}  // namespace Engine
