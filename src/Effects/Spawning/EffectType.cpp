/*
 * Registers the effect key with reflection as a configuration asset.
 */
#include "Effects/Spawning/EffectType.h"

#include "Engine/Reflection/TypeBuilder.h"

ENGINE_REGISTER_TYPE(Kestrow::Effects::Spawning::EffectType, "Kestrow.Effects.Spawning.EffectType")
    .Base<Engine::ConfigurationAsset>();
