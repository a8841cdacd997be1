#pragma once

#include "DIFramework/Containers/DependencyContainerBase.h"

namespace DI {

// The code-composed container of the bootstrap scene. Everything the
// bootstrap scene provides comes from its authored containers, so it
// registers nothing itself.
class BootstrapCompositionRoot : public Kestrow::DIFramework::Containers::DependencyContainerBase {
protected:
    void ComposeDependencies(Kestrow::DIFramework::ContainerBuilder& builder) override;
};

}  // namespace DI
