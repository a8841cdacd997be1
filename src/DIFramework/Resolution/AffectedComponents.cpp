// The walks that list the scripted components a resolution pass injects.
#include <vector>

#include "DIFramework/ArgumentErrors.h"
#include "DIFramework/Resolution/Injection.h"
#include "DIFramework/Resolver.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/Type.h"

namespace Kestrow::DIFramework::Resolution {

namespace {

// Counts resolvers on active objects of the subtree, stopping once the count
// passes `enough`.
int CountActiveResolvers(const Engine::SceneObject& object, int enough) {
    if (!object.activeInHierarchy()) return 0;
    int count = 0;
    for (const auto& component : object.components()) {
        if (Engine::TypeOf<Resolver>().Cast(component.get()) != nullptr && ++count > enough) return count;
    }
    for (const Engine::Transform* child : object.transform().children()) {
        count += CountActiveResolvers(child->sceneObject(), enough - count);
        if (count > enough) return count;
    }
    return count;
}

void AppendAffectedOf(std::vector<AffectedComponent>& affectedComponents, const Engine::SceneObject& object,
                      const Injection::AffectedCondition& isAffectedExtraCondition, int depth) {
    for (const auto& component : object.components()) {
        auto* scripted = dynamic_cast<Engine::ScriptedComponent*>(component.get());
        if (scripted != nullptr && Injection::IsAffected(scripted, isAffectedExtraCondition)) {
            affectedComponents.push_back({scripted, depth});
        }
    }
}

void AppendAffectedOfSubtree(std::vector<AffectedComponent>& affectedComponents, const Engine::SceneObject& object,
                             const Injection::AffectedCondition& isAffectedExtraCondition) {
    AppendAffectedOf(affectedComponents, object, isAffectedExtraCondition, 0);
    for (const Engine::Transform* child : object.transform().children()) {
        AppendAffectedOfSubtree(affectedComponents, child->sceneObject(), isAffectedExtraCondition);
    }
}

}  // namespace

bool Injection::IsAffected(Engine::ScriptedComponent* component, const AffectedCondition& isAffectedExtraCondition) {
    if (Engine::IsAbsent(component)) return false;
    const Engine::Type& type = component->GetType();
    if (type.IsAssignableTo(Engine::TypeOf<Resolver>())) return false;
    if (isAffectedExtraCondition && isAffectedExtraCondition(*component)) return true;
    return !GetConstructMethods(type).empty();
}

bool Injection::TryGetAffectedComponentsFast(std::vector<AffectedComponent>& affectedComponents,
                                             Engine::SceneObject* root,
                                             const AffectedCondition& isAffectedExtraCondition) {
    CheckPresent(root, "root");
    if (CountActiveResolvers(*root, 1) > 1) return false;
    AppendAffectedOfSubtree(affectedComponents, *root, isAffectedExtraCondition);
    return true;
}

void Injection::GetAffectedComponents(std::vector<AffectedComponent>& affectedComponents, Engine::SceneObject* root,
                                      const AffectedCondition& isAffectedExtraCondition, int depth) {
    CheckPresent(root, "root");
    AppendAffectedOf(affectedComponents, *root, isAffectedExtraCondition, depth);
    for (const Engine::Transform* child : root->transform().children()) {
        Engine::SceneObject& childObject = child->sceneObject();
        if (childObject.GetComponent<Resolver>() != nullptr) continue;
        GetAffectedComponents(affectedComponents, &childObject, isAffectedExtraCondition, depth + 1);
    }
}

std::vector<AffectedComponent> Injection::GetAffectedComponents(Engine::SceneObject* root,
                                                                const AffectedCondition& isAffectedExtraCondition,
                                                                int depth) {
    std::vector<AffectedComponent> affectedComponents;
    GetAffectedComponents(affectedComponents, root, isAffectedExtraCondition, depth);
    return affectedComponents;
}

}  // namespace Kestrow::DIFramework::Resolution
