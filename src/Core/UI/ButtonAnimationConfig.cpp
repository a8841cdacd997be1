/*
 * Registers the config's four private values with the engine's reflection by name, as fields of a
 * configuration asset; it holds no logic of its own.
 */
#include "Core/UI/ButtonAnimationConfig.h"

#include "Engine/Reflection/TypeBuilder.h"

using Core::UI::ButtonAnimationConfig;

ENGINE_REGISTER_TYPE(ButtonAnimationConfig, "Core.UI.ButtonAnimationConfig")
    .Base<Engine::ConfigurationAsset>()
    .Field("_colorChangeDuration", &ButtonAnimationConfig::_colorChangeDuration)
    .Field("_scaleDuration", &ButtonAnimationConfig::_scaleDuration)
    .Field("_scale", &ButtonAnimationConfig::_scale)
    .Field("_darkColor", &ButtonAnimationConfig::_darkColor);
