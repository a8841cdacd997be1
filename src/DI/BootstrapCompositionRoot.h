#pragma once

#include "DIFramework/Containers/DependencyContainerBase.h"

namespace DI {

// The code-composed container of the bootstrap scene. Everything the
// bootstrap scene provides comes from its authored containers, so it
// registers nothing itself.
class BootstrapCompositionRoot : public Kestrow::DIFramework::Containers::DependencyContainerBase {
public:
    // Bakes the game's injection functions when baked data is in use. The
    // composition root wakes before the root containers and resolvers of its
    // scene (execution order -3000).
    void Awake() override;

protected:
    void ComposeDependencies(Kestrow::DIFramework::ContainerBuilder& builder) override;
};

}  // namespace DI
