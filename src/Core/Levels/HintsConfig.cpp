/*
 * Registers the hint price with reflection under the field name "_price".
 */
#include "Core/Levels/HintsConfig.h"

#include "Engine/Reflection/TypeBuilder.h"

using Core::Levels::HintsConfig;

ENGINE_REGISTER_TYPE(HintsConfig, "Core.Levels.HintsConfig")
    .Base<Engine::ConfigurationAsset>()
    .Field("_price", &HintsConfig::_price);
