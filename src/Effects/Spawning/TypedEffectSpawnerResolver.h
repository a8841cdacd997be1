#pragma once

#include <unordered_map>

#include "Effects/Spawning/ITypedEffectSpawnerResolver.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"

namespace Kestrow::Effects::Spawning {

// Finds the spawner of an effect type among the typed effect spawners of its
// object and its active descendants, collected on creation. Two spawners of
// one type make the collection fail with std::invalid_argument "An item with
// the same key has already been added. Key: {type}", and no spawner is
// registered then.
class TypedEffectSpawnerResolver final : public Engine::ScriptedComponent, public ITypedEffectSpawnerResolver {
public:
    // Throws std::invalid_argument "Spawner of effects of type {type} is not
    // registered." naming "effectType" for a type without a spawner (and the
    // null-argument error when it is null).
    Kestrow::Spawning::ISpawner<Effect>& Get(const EffectType* effectType) override;

    void Awake() override;

private:
    std::unordered_map<const EffectType*, Engine::Ref<Kestrow::Spawning::ISpawner<Effect>>> _spawners;
};

}  // namespace Kestrow::Effects::Spawning
