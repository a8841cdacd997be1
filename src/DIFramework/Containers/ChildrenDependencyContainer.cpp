/*
 * Gathers components from a scene hierarchy and offers them to the builder, leaving sorting,
 * filtering of ignored objects and duplicate checks to the inner container that calls it.
 */
#include "DIFramework/Containers/ChildrenDependencyContainer.h"

#include "DIFramework/ContainerBuilder.h"
#include "DIFramework/Pooling/PooledList.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Kestrow::DIFramework::Containers {

void ChildrenDependencyContainer::ComposeDependencies(ContainerBuilder& builder) {
    Pooling::PooledList<Engine::Component*> components;
    sceneObject().GetComponentsInChildren(Engine::TypeOf<Engine::Component>(), false, *components);
    for (Engine::Component* component : *components) {
        // Absent components must be dropped here because Register throws on null, which would
        // abort the whole composition.
        if (Engine::IsAbsent(component) || dynamic_cast<Engine::Transform*>(component) != nullptr) continue;
        builder.Register(component);
    }
}

}  // namespace Kestrow::DIFramework::Containers

ENGINE_REGISTER_TYPE(Kestrow::DIFramework::Containers::ChildrenDependencyContainer,
                     "Kestrow.DIFramework.Containers.ChildrenDependencyContainer")
    .Base<Kestrow::DIFramework::Containers::DependencyContainerBase>()
    .DisallowMultiple();
