#pragma once

#include "Engine/Core/Asset.h"
#include "Engine/Math/Color.h"
#include "Engine/Reflection/Reflect.h"

namespace Core::UI {

// Timing and colours of the tap animation, shared by many buttons.
class ButtonAnimationConfig : public Engine::ConfigurationAsset {
public:
    // Seconds of each half of the colour flash.
    float ColorChangeDuration() const { return _colorChangeDuration; }
    // Seconds of each half of the scale pulse.
    float ScaleDuration() const { return _scaleDuration; }
    // The uniform scale at the peak of the pulse.
    float Scale() const { return _scale; }
    // The colour the images flash to.
    const Engine::Color& DarkColor() const { return _darkColor; }

private:
    ENGINE_REFLECT(ButtonAnimationConfig)
    float _colorChangeDuration = 0.1f;
    float _scaleDuration = 0.1f;
    float _scale = 1.1f;
    Engine::Color _darkColor{0.5f, 0.5f, 0.5f, 1.0f};
};

}  // namespace Core::UI
