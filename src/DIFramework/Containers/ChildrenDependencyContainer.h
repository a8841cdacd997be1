#pragma once

#include "DIFramework/Containers/DependencyContainerBase.h"

namespace Kestrow::DIFramework::Containers {

// Registers every component of its scene object and of the object's active
// descendants, transforms excepted. Containers among them (this one too) are
// left out by the ignore rule.
class ChildrenDependencyContainer : public DependencyContainerBase {
protected:
    void ComposeDependencies(ContainerBuilder& builder) override;
};

}  // namespace Kestrow::DIFramework::Containers
