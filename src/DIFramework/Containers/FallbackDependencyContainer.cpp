/*
 * Answers a lookup from the cache or, failing that, from a search of the running scene, and
 * remembers the hit for the next TryResolve. CanBeResolvedSafe searches every time and neither
 * reads nor fills the cache.
 */
#include "DIFramework/Containers/FallbackDependencyContainer.h"

#include "DIFramework/ContainersExtensions.h"
#include "DIFramework/Pooling/PooledList.h"
#include "Engine/Core/EngineObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Kestrow::DIFramework::Containers {

Engine::Object* FallbackDependencyContainer::Search(const Engine::Type& type) {
    if (!type.IsEngineObject()) return nullptr;
    Pooling::PooledList<Engine::Object*> found;
    Engine::Current().FindObjectsOfType(type, false, *found);
    for (Engine::Object* candidate : *found) {
        // The first candidate that is neither absent nor ignored wins, so with several matches the
        // result depends on the order in which the runtime lists them.
        if (Engine::IsAbsent(dynamic_cast<Engine::EngineObject*>(candidate))) continue;
        if (!ContainersExtensions::ShouldBeIgnoredByContainer(candidate)) return candidate;
    }
    return nullptr;
}

bool FallbackDependencyContainer::TryResolve(const Engine::Type& type, Engine::Object*& dependency) {
    if (_cache.TryGet(type, dependency)) return true;
    // On failure the caller's pointer is left null.
    dependency = Search(type);
    if (dependency == nullptr) return false;
    Engine::Object* existing = nullptr;
    // The result is not needed: the object found is returned whether or not the cache accepts it.
    _cache.TryRegister(dependency, existing);
    return true;
}

bool FallbackDependencyContainer::CanBeResolvedSafe(const Engine::Type& type) { return Search(type) != nullptr; }

void FallbackDependencyContainer::GetAllRegisteredObjects(std::vector<Engine::Object*>& objects) { (void)objects; }

}  // namespace Kestrow::DIFramework::Containers

ENGINE_REGISTER_TYPE(Kestrow::DIFramework::Containers::FallbackDependencyContainer,
                     "Kestrow.DIFramework.Containers.FallbackDependencyContainer")
    .Base<Engine::ScriptedComponent>()
    .Interface<Kestrow::DIFramework::IDependencyContainer>()
    .DisallowMultiple();
