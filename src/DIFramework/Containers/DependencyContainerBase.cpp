/*
 * Forwards container calls from a component to one lazily made inner container, whose callback
 * leads back to the ComposeDependencies override. Resolving composes once, while CanBeResolvedSafe
 * and HasLoops compose anew on every call, so an override must tolerate being run repeatedly.
 */
#include "DIFramework/Containers/DependencyContainerBase.h"

#include "DIFramework/Containers/ConfigurableDependencyContainer.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Kestrow::DIFramework::Containers {

// Defined here, where ConfigurableDependencyContainer is complete, because the unique_ptr member
// needs the full type to destroy it.
DependencyContainerBase::DependencyContainerBase() = default;
DependencyContainerBase::~DependencyContainerBase() = default;

ConfigurableDependencyContainer& DependencyContainerBase::InnerContainer() {
    if (!_innerContainer) {
        // The captured this stays valid because the component owns the inner container and so
        // outlives the callback.
        _innerContainer = std::make_unique<ConfigurableDependencyContainer>(
            [this](ContainerBuilder& builder) { ComposeDependencies(builder); });
    }
    return *_innerContainer;
}

bool DependencyContainerBase::TryResolve(const Engine::Type& type, Engine::Object*& dependency) {
    return InnerContainer().TryResolve(type, dependency);
}

bool DependencyContainerBase::CanBeResolvedSafe(const Engine::Type& type) {
    return InnerContainer().CanBeResolvedSafe(type);
}

void DependencyContainerBase::GetAllRegisteredObjects(std::vector<Engine::Object*>& objects) {
    InnerContainer().GetAllRegisteredObjects(objects);
}

bool DependencyContainerBase::HasLoops() { return InnerContainer().HasLoops(); }

}  // namespace Kestrow::DIFramework::Containers

ENGINE_REGISTER_TYPE(Kestrow::DIFramework::Containers::DependencyContainerBase,
                     "Kestrow.DIFramework.Containers.DependencyContainerBase")
    .Base<Engine::ScriptedComponent>()
    .Interface<Kestrow::DIFramework::IDependencyContainer>();
