#pragma once

#include "Effects/Effect.h"
#include "Spawning/ISpawner.h"

namespace Kestrow::Effects::Spawning {

class EffectType;

// Finds the spawner of a type of effects.
class ITypedEffectSpawnerResolver {
public:
    virtual ~ITypedEffectSpawnerResolver() = default;

    virtual Kestrow::Spawning::ISpawner<Effect>& Get(const EffectType* effectType) = 0;
};

}  // namespace Kestrow::Effects::Spawning
