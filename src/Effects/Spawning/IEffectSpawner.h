#pragma once

#include "Effects/Effect.h"
#include "Spawning/ISpawner.h"

namespace Kestrow::Effects::Spawning {

class EffectType;

// Spawns effects.
class IEffectSpawner : public virtual Kestrow::Spawning::ISpawner<Effect> {};

// Spawns effects of one type.
class ITypedEffectSpawner : public virtual IEffectSpawner {
public:
    virtual EffectType* Type() const = 0;
};

}  // namespace Kestrow::Effects::Spawning
