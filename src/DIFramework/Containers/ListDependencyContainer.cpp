/*
 * Feeds a list of engine object references to the builder in list order, skipping unusable entries
 * so that one bad entry does not stop the rest.
 */
#include "DIFramework/Containers/ListDependencyContainer.h"

#include <string>

#include "DIFramework/ArgumentErrors.h"
#include "DIFramework/ContainerBuilder.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Platform/Log.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Kestrow::DIFramework::Containers {

void ListDependencyContainer::Add(Engine::EngineObject* object) {
    CheckPresent(object, "object");
    // The inner container composes once for resolving, so an entry added after the first
    // TryResolve is not resolvable, although CanBeResolvedSafe and HasLoops do see it.
    _dependencies.emplace_back(object);
}

void ListDependencyContainer::ComposeDependencies(ContainerBuilder& builder) {
    for (std::size_t index = 0; index < _dependencies.size(); ++index) {
        Engine::EngineObject* entry = _dependencies[index].get();
        // Add refuses absent objects, but an authored entry may be empty and an object may be gone
        // by the time the list is composed.
        if (entry == nullptr) {
            Engine::Log::Error("Dependency at index " + std::to_string(index) + " is null.", this);
            continue;
        }
        if (dynamic_cast<Engine::SceneObject*>(entry) != nullptr) {
            Engine::Log::Warning("Dependency at index " + std::to_string(index) + " is the scene object " +
                                     Engine::TextForm(*entry) +
                                     ", not one of its components or an asset; it will be ignored.",
                                 this);
            continue;
        }
        builder.Register(entry);
    }
}

}  // namespace Kestrow::DIFramework::Containers

// Exposes the private list to reflection under this name, so that authored content can fill it.
ENGINE_REGISTER_TYPE(Kestrow::DIFramework::Containers::ListDependencyContainer,
                     "Kestrow.DIFramework.Containers.ListDependencyContainer")
    .Base<Kestrow::DIFramework::Containers::DependencyContainerBase>()
    .Field("_dependencies", &Kestrow::DIFramework::Containers::ListDependencyContainer::_dependencies);
