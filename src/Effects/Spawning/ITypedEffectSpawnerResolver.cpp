/*
 * Registers the resolver interface with reflection by name, without bases or members.
 */
#include "Effects/Spawning/ITypedEffectSpawnerResolver.h"

#include "Engine/Reflection/TypeBuilder.h"

ENGINE_REGISTER_TYPE(Kestrow::Effects::Spawning::ITypedEffectSpawnerResolver,
                     "Kestrow.Effects.Spawning.ITypedEffectSpawnerResolver");
