/*
 * Registers the effect spawner interfaces with reflection, from the general spawner to the typed
 * one, each later entry naming the one it extends so that the chain can be followed.
 */
#include "Effects/Spawning/IEffectSpawner.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace EffectsSpawning = Kestrow::Effects::Spawning;

ENGINE_REGISTER_TYPE(Kestrow::Spawning::ISpawner<Kestrow::Effects::Effect>,
                     "Kestrow.Spawning.ISpawner<Kestrow.Effects.Effect>");
ENGINE_REGISTER_TYPE(EffectsSpawning::IEffectSpawner, "Kestrow.Effects.Spawning.IEffectSpawner")
    .Interface<Kestrow::Spawning::ISpawner<Kestrow::Effects::Effect>>();
ENGINE_REGISTER_TYPE(EffectsSpawning::ITypedEffectSpawner, "Kestrow.Effects.Spawning.ITypedEffectSpawner")
    .Interface<EffectsSpawning::IEffectSpawner>();
