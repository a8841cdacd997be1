#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Asset.h"
#include "Engine/Reflection/Reflect.h"

namespace Engine {

// A named float of a mixer that code can set ("Volume").
struct AudioMixerParameter {
    std::string name;
    float value = 0;  // decibels
};

// The mixer that audio sources reach through its groups. Its exposed
// parameters are levels in decibels applied to its whole output: content
// exposes "Volume" as the master volume, and -80 dB or less silences.
class AudioMixer : public Asset {
public:
    // False (and nothing changes) when no parameter has that name.
    bool SetFloat(std::string_view name, float value);
    bool GetFloat(std::string_view name, float& value) const;
    const std::vector<AudioMixerParameter>& exposedParameters() const { return exposedParameters_; }
    void ExposeParameter(std::string name, float value = 0);

    // The linear gain of the mixer's output.
    float gain() const;

private:
    ENGINE_REFLECT(AudioMixer)

    std::vector<AudioMixerParameter> exposedParameters_;
};

}  // namespace Engine
