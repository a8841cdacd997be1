#pragma once

#include "DIFramework/Containers/DependencyContainerBase.h"

namespace DI {

// The code-composed container of the game scene. Everything the game scene
// provides comes from its authored containers, so it registers nothing itself.
class GameCompositionRoot : public Kestrow::DIFramework::Containers::DependencyContainerBase {
protected:
    void ComposeDependencies(Kestrow::DIFramework::ContainerBuilder& builder) override;
};

}  // namespace DI
