// The walks that list the scripted components a resolution pass injects.
#include <vector>

#include "DIFramework/ArgumentErrors.h"
#include "DIFramework/Resolution/Injection.h"
#include "DIFramework/Resolver.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/Type.h"
#include "Engine/Reflection/TypeOf.h"

namespace Kestrow::DIFramework::Resolution {

namespace {

// Appends the affected components of `object` with `depth`.
void AppendAffectedOf(std::vector<AffectedComponent>& affectedComponents, const Engine::SceneObject& object,
                      const Injection::AffectedCondition& isAffectedExtraCondition, int depth) {
    for (const auto& component : object.components()) {
        auto* scripted = Engine::ObjectAs<Engine::ScriptedComponent>(component.get());
        if (scripted != nullptr && Injection::IsAffected(scripted, isAffectedExtraCondition)) {
            affectedComponents.push_back({scripted, depth});
        }
    }
}

// What the fast walk needs to know of a component's class, worked out once
// per class (classes and their methods are fixed once registered).
struct ComponentKind {
    const Engine::Type* type;
    bool scripted;
    bool resolver;
    bool hasConstructMethods;
};

const ComponentKind& KindOf(Engine::Component& component) {
    const Engine::Type& type = component.GetType();
    // By the class's dense index; an entry is kept only once its kind is
    // known, so a class whose construct methods cannot be listed (a broken
    // registration, which throws) is asked about again on every pass.
    static std::vector<ComponentKind> kinds;
    if (type.Index() < kinds.size() && kinds[type.Index()].type == &type) return kinds[type.Index()];
    auto* scripted = Engine::ObjectAs<Engine::ScriptedComponent>(&component);
    const bool resolver = scripted != nullptr && Engine::ObjectAs<Resolver>(scripted) != nullptr;
    const bool hasConstructMethods = scripted != nullptr && !Injection::GetConstructMethods(type).empty();
    if (kinds.size() <= type.Index()) kinds.resize(type.Index() + 1, ComponentKind{nullptr, false, false, false});
    kinds[type.Index()] = {&type, scripted != nullptr, resolver, hasConstructMethods};
    return kinds[type.Index()];
}

// The fast walk in one pass over the subtree: appends the affected components
// of every object, inactive ones included, and counts the resolvers on active
// objects; returns false as soon as that count passes one. It decides as
// Injection::IsAffected does, from each class's kind.
bool AppendAffectedOfSubtree(std::vector<AffectedComponent>& affectedComponents, const Engine::SceneObject& object,
                             const Injection::AffectedCondition& isAffectedExtraCondition, int& activeResolvers) {
    for (const auto& component : object.components()) {
        const ComponentKind& kind = KindOf(*component);
        if (!kind.scripted) continue;
        if (kind.resolver) {
            if (object.activeInHierarchy() && ++activeResolvers > 1) return false;
            continue;
        }
        auto* scripted = static_cast<Engine::ScriptedComponent*>(component.get());
        if (kind.hasConstructMethods || (isAffectedExtraCondition && isAffectedExtraCondition(*scripted))) {
            affectedComponents.push_back({scripted, 0});
        }
    }
    for (const Engine::Transform* child : object.transform().children()) {
        if (!AppendAffectedOfSubtree(affectedComponents, child->sceneObject(), isAffectedExtraCondition,
                                     activeResolvers)) {
            return false;
        }
    }
    return true;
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
    const std::size_t before = affectedComponents.size();
    int activeResolvers = 0;
    if (AppendAffectedOfSubtree(affectedComponents, *root, isAffectedExtraCondition, activeResolvers)) return true;
    affectedComponents.resize(before);
    return false;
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
