/*
 * Looks up effect spawners in a map that Awake fills from the object and its children. Get only
 * reads that map, so a call before Awake finds no spawner and throws. Keys are asset pointers, so
 * identity decides a match, not content.
 */
#include "Effects/Spawning/TypedEffectSpawnerResolver.h"

#include <stdexcept>

#include "Effects/Spawning/EffectType.h"
#include "Effects/Spawning/IEffectSpawner.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Entities/ArgumentErrors.h"

namespace Kestrow::Effects::Spawning {

Kestrow::Spawning::ISpawner<Effect>& TypedEffectSpawnerResolver::Get(const EffectType* effectType) {
    // Checked first because the error text below dereferences the pointer.
    if (Engine::IsAbsent(effectType)) Kestrow::Entities::ThrowArgumentNull("effectType");
    auto found = _spawners.find(effectType);
    if (found == _spawners.end()) {
        Kestrow::Entities::ThrowArgument(
            "Spawner of effects of type " + Engine::TextForm(*effectType) + " is not registered.", "effectType");
    }
    return *found->second;
}

void TypedEffectSpawnerResolver::Awake() {
    // Filled locally and moved into the member at the end, so a throw midway leaves the member as
    // it was.
    decltype(_spawners) spawners;
    for (ITypedEffectSpawner* spawner : sceneObject().GetComponentsInChildren<ITypedEffectSpawner>()) {
        const EffectType* type = spawner->Type();
        if (type == nullptr) Kestrow::Entities::ThrowArgumentNull("key");
        if (!spawners.try_emplace(type, spawner).second) {
            throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                        Engine::TextForm(*type));
        }
    }
    _spawners = std::move(spawners);
}

}  // namespace Kestrow::Effects::Spawning

ENGINE_REGISTER_TYPE(Kestrow::Effects::Spawning::TypedEffectSpawnerResolver,
                     "Kestrow.Effects.Spawning.TypedEffectSpawnerResolver")
    .Base<Engine::ScriptedComponent>()
    .Interface<Kestrow::Effects::Spawning::ITypedEffectSpawnerResolver>();
