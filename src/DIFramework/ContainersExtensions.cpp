/*
 * Holds the rule for what containers leave out, and a listing helper that removes repeats from
 * what a container reports.
 */
#include "DIFramework/ContainersExtensions.h"

#include <algorithm>

#include "DIFramework/Containers/IIgnoreByContainer.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Reflection/TypeOf.h"

namespace Kestrow::DIFramework {

bool ContainersExtensions::ShouldBeIgnoredByContainer(const Engine::Object* obj) {
    if (obj == nullptr) return false;
    if (dynamic_cast<const Containers::IIgnoreByContainer*>(obj) != nullptr ||
        dynamic_cast<const IDependencyContainer*>(obj) != nullptr) {
        return true;
    }
    const auto* component = dynamic_cast<const Engine::Component*>(obj);
    if (component == nullptr) return false;
    // Absence is tested first so that sceneObject() is called only on a live component. A marker
    // excludes its sibling components too, whereas a container component excludes just itself.
    return Engine::IsAbsent(component) ||
           component->sceneObject().GetComponent(Engine::TypeOf<Containers::IIgnoreByContainer>()) != nullptr;
}

std::vector<Engine::Object*> ContainersExtensions::GetAllRegisteredObjects(IDependencyContainer* container) {
    CheckNotNull(container, "container");
    std::vector<Engine::Object*> objects;
    container->GetAllRegisteredObjects(objects);
    std::vector<Engine::Object*> distinct;
    distinct.reserve(objects.size());
    for (Engine::Object* object : objects) {
        // A linear search keeps the first occurrence in place: a, b, a becomes a, b. The cost
        // grows with the square of the count.
        if (std::find(distinct.begin(), distinct.end(), object) == distinct.end()) distinct.push_back(object);
    }
    return distinct;
}

}  // namespace Kestrow::DIFramework
