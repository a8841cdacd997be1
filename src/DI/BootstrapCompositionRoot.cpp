/*
 * Triggers the baking of injection functions as the bootstrap scene wakes and adds no
 * registrations to its container.
 */
#include "DI/BootstrapCompositionRoot.h"

#include "DI/BakedInjectionAtStartUp.h"
#include "DIFramework/ContainerBuilder.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace DI {

void BootstrapCompositionRoot::Awake() { BakeGameInjectionIfEnabled(); }

// The cast only marks the parameter as deliberately unused.
void BootstrapCompositionRoot::ComposeDependencies(Kestrow::DIFramework::ContainerBuilder& builder) { (void)builder; }

}  // namespace DI

ENGINE_REGISTER_TYPE(DI::BootstrapCompositionRoot, "DI.BootstrapCompositionRoot")
    .Base<Kestrow::DIFramework::Containers::DependencyContainerBase>()
    .ExecutionOrder(-3000);
