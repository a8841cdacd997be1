/*
 * Keeps a list of named decibel values and turns their sum into one linear gain. SetFloat and
 * GetFloat use the first entry with the name and return false, changing nothing, when there is
 * none; ExposeParameter adds the missing entry.
 */
#include "Engine/Audio/AudioMixer.h"

#include "Engine/Audio/Decibels.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Engine {

bool AudioMixer::SetFloat(std::string_view name, float value) {
    for (AudioMixerParameter& parameter : exposedParameters_) {
        if (parameter.name == name) {
            parameter.value = value;
            return true;
        }
    }
    return false;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    for (const AudioMixerParameter& parameter : exposedParameters_) {
        if (parameter.name == name) {
            value = parameter.value;
            return true;
        }
    }
    return false;
}

void AudioMixer::ExposeParameter(std::string name, float value) {
    // Updating an existing entry first keeps a repeated call from counting the same parameter
    // twice in gain().
    if (SetFloat(name, value)) return;
    exposedParameters_.push_back(AudioMixerParameter{std::move(name), value});
}

// Adding decibels multiplies gains, so values of -6 and -4 act as a single -10.
float AudioMixer::gain() const {
    float decibels = 0;
    for (const AudioMixerParameter& parameter : exposedParameters_) decibels += parameter.value;
    return DecibelsToGain(decibels);
}

}  // namespace Engine

ENGINE_REGISTER_TYPE(Engine::AudioMixerParameter, "Engine.AudioMixerParameter")
    .Field("name", &Engine::AudioMixerParameter::name)
    .Field("value", &Engine::AudioMixerParameter::value);

ENGINE_REGISTER_TYPE(Engine::AudioMixer, "Engine.AudioMixer")
    .Base<Engine::Asset>()
    .Field("exposedParameters", &Engine::AudioMixer::exposedParameters_);
