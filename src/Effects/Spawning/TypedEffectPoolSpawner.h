#pragma once

#include "Effects/Effect.h"
#include "Effects/Spawning/EffectType.h"
#include "Effects/Spawning/IEffectSpawner.h"
#include "Engine/Core/Ref.h"
#include "Engine/Reflection/Reflect.h"
#include "Spawning/Pooling/PoolSpawner.h"

namespace Kestrow::Effects::Spawning {

// Spawns the effects of one type from the pool on its own object.
class TypedEffectPoolSpawner final : public Kestrow::Spawning::Pooling::PoolSpawner<Effect>,
                                     public ITypedEffectSpawner {
public:
    EffectType* Type() const override { return _type.get(); }

private:
    ENGINE_REFLECT(TypedEffectPoolSpawner)

    Engine::Ref<EffectType> _type;
};

}  // namespace Kestrow::Effects::Spawning
