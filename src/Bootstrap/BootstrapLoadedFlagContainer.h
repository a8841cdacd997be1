#pragma once

#include "DIFramework/Containers/DependencyContainerBase.h"

namespace Kestrow::Bootstrap {

// Registers the bootstrap flag type; the flag is made when first asked for.
class BootstrapLoadedFlagContainer : public DIFramework::Containers::DependencyContainerBase {
protected:
    void ComposeDependencies(DIFramework::ContainerBuilder& builder) override;
};

}  // namespace Kestrow::Bootstrap
