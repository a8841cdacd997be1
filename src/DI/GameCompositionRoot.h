#pragma once

#include "DIFramework/Containers/DependencyContainerBase.h"

namespace DI {

// The code-composed container of the game scene. Everything the game scene
// provides comes from its authored containers, so it registers nothing itself.
class GameCompositionRoot : public Kestrow::DIFramework::Containers::DependencyContainerBase {
public:
    // Bakes the game's injection functions when baked data is in use. The
    // composition root wakes before the root containers and resolvers of its
    // scene (execution order -3000).
    void Awake() override;

protected:
    void ComposeDependencies(Kestrow::DIFramework::ContainerBuilder& builder) override;
};

}  // namespace DI
