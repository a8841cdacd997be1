/*
 * Contributes a single registration, the marker type, to the container being built.
 */
#include "Bootstrap/BootstrapLoadedFlagContainer.h"

#include "Bootstrap/BootstrapLoadedFlag.h"
#include "DIFramework/ContainerBuilder.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Kestrow::Bootstrap {

void BootstrapLoadedFlagContainer::ComposeDependencies(DIFramework::ContainerBuilder& builder) {
    // Only the type is named here and no instance is passed, so the marker's registered default
    // constructor has to stay available.
    builder.Register<BootstrapLoadedFlag>();
}

}  // namespace Kestrow::Bootstrap

ENGINE_REGISTER_TYPE(Kestrow::Bootstrap::BootstrapLoadedFlagContainer, "Kestrow.Bootstrap.BootstrapLoadedFlagContainer")
    .Base<Kestrow::DIFramework::Containers::DependencyContainerBase>()
    .DisallowMultiple();
