/*
 * Registers the typed effect spawner and the pool spawner it derives from with reflection.
 */
#include "Effects/Spawning/TypedEffectPoolSpawner.h"

#include "Engine/Reflection/TypeBuilder.h"

using Kestrow::Effects::Effect;
using Kestrow::Effects::Spawning::TypedEffectPoolSpawner;

// A template instance has its own entry, which the typed spawner's registration below names as its
// base.
ENGINE_REGISTER_TYPE(Kestrow::Spawning::Pooling::PoolSpawner<Effect>,
                     "Kestrow.Spawning.Pooling.PoolSpawner<Kestrow.Effects.Effect>")
    .Base<Engine::ScriptedComponent>()
    .Interface<Kestrow::Spawning::ISpawner<Effect>>();
ENGINE_REGISTER_TYPE(TypedEffectPoolSpawner, "Kestrow.Effects.Spawning.TypedEffectPoolSpawner")
    .Base<Kestrow::Spawning::Pooling::PoolSpawner<Effect>>()
    .Interface<Kestrow::Effects::Spawning::ITypedEffectSpawner>()
    .Field("_type", &TypedEffectPoolSpawner::_type);
