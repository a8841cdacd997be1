// The construct-method convention: which parameters and methods count, the
// memo tables behind them, warm-up and reset.
#include "DIFramework/Resolution/Injection.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "DIFramework/ArgumentErrors.h"
#include "DIFramework/Resolution/ArgumentsArrayPool.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/MethodInfo.h"
#include "Engine/Reflection/ParameterInfo.h"
#include "Engine/Reflection/Type.h"

namespace Kestrow::DIFramework::Resolution {

namespace {

// Both tables are keyed by address, so a type or method is recognised by its one reflection
// object. The parameter table stores pointers to the methods' own lists, not copies.
struct MemoTables {
    std::unordered_map<const Engine::Type*, std::vector<const Engine::MethodInfo*>> constructMethods;
    // Only methods whose parameters are all injectable; failures are
    // recomputed on every call.
    std::unordered_map<const Engine::MethodInfo*, const std::vector<Engine::ParameterInfo>*> injectableParameters;
};

MemoTables& Memo() {
    // Built on first use, so callers do not depend on the initialisation order of other globals.
    static MemoTables tables;
    return tables;
}

bool IsConstructMethod(const Engine::MethodInfo& method) {
    return method.Name() == Injection::Constructor && method.IsPublic() && !method.IsStatic() &&
           method.ReturnsVoid();
}

// Types are compared by address and passing modes must match too, so a by-value and a by-reference
// parameter of the same type count as different. The four-iterator std::equal also returns false
// for lists of unequal length.
bool SameParameters(const Engine::MethodInfo& a, const Engine::MethodInfo& b) {
    return std::equal(a.Parameters().begin(), a.Parameters().end(), b.Parameters().begin(), b.Parameters().end(),
                      [](const Engine::ParameterInfo& x, const Engine::ParameterInfo& y) {
                          return &x.ParameterType() == &y.ParameterType() && x.Mode() == y.Mode();
                      });
}

// Walks from the type up to its last base, so the most derived version of a method is met first
// and hides later ones. If a type declares Construct(A) and its base declares Construct(A) and
// Construct(B), the list holds the type's Construct(A) and the base's Construct(B).
std::vector<const Engine::MethodInfo*> ListConstructMethods(const Engine::Type& type) {
    std::vector<const Engine::MethodInfo*> found;
    for (const Engine::Type* declaring = &type; declaring != nullptr; declaring = declaring->BaseType()) {
        // A broken chain would leave construct methods out without a word.
        if (std::string problem = declaring->RegistrationProblem(); !problem.empty()) throw std::logic_error(problem);
        for (const Engine::MethodInfo& method : declaring->Methods()) {
            if (!IsConstructMethod(method)) continue;
            const bool overridden = std::any_of(found.begin(), found.end(), [&](const Engine::MethodInfo* listed) {
                return SameParameters(*listed, method);
            });
            // The stored pointer refers to the entry in the type's own method list.
            if (!overridden) found.push_back(&method);
        }
    }
    return found;
}

}  // namespace

bool Injection::IsInjectable(const Engine::ParameterInfo& parameter) {
    return !parameter.ParameterType().IsValueType() && parameter.Mode() == Engine::ParameterMode::ByValue;
}

bool Injection::AreInjectable(std::span<const Engine::ParameterInfo> parameters) {
    return std::all_of(parameters.begin(), parameters.end(),
                       [](const Engine::ParameterInfo& parameter) { return IsInjectable(parameter); });
}

const std::vector<const Engine::MethodInfo*>& Injection::GetConstructMethods(const Engine::Type& type) {
    auto& table = Memo().constructMethods;
    if (auto found = table.find(&type); found != table.end()) return found->second;
    // The list is built before the insertion, so if the walk throws, nothing is remembered and the
    // next call tries again. Growth of an unordered_map does not move its elements, so references
    // given out earlier stay valid while other types are added.
    return table.emplace(&type, ListConstructMethods(type)).first->second;
}

bool Injection::TryGetInjectableParameters(const Engine::MethodInfo& method,
                                           const std::vector<Engine::ParameterInfo>*& parameters) {
    auto& table = Memo().injectableParameters;
    if (auto found = table.find(&method); found != table.end()) {
        parameters = found->second;
        return true;
    }
    if (!AreInjectable(method.Parameters())) {
        // A failure leaves the output null, so a pointer from an earlier call cannot be mistaken
        // for this method's parameters.
        parameters = nullptr;
        return false;
    }
    // Points at the method's own list, so no parameters are copied and the pointer lives as long
    // as that list.
    parameters = &method.Parameters();
    table.emplace(&method, parameters);
    return true;
}

// Stops at the first method that fails; the methods that passed before it are already in the memo
// table.
bool Injection::IsInjectable(const Engine::Type& componentType) {
    const std::vector<Engine::ParameterInfo>* parameters = nullptr;
    for (const Engine::MethodInfo* method : GetConstructMethods(componentType)) {
        if (!TryGetInjectableParameters(*method, parameters)) return false;
    }
    return true;
}

// The linear search keeps the order of first meeting, which a set would lose. Construct(A, B)
// followed by Construct(B, C) gives A, B, C.
std::vector<const Engine::Type*> Injection::GetAllDependenciesOf(const Engine::Type& componentType) {
    std::vector<const Engine::Type*> dependencies;
    for (const Engine::MethodInfo* method : GetConstructMethods(componentType)) {
        for (const Engine::ParameterInfo& parameter : method->Parameters()) {
            const Engine::Type* type = &parameter.ParameterType();
            if (std::find(dependencies.begin(), dependencies.end(), type) == dependencies.end()) {
                dependencies.push_back(type);
            }
        }
    }
    return dependencies;
}

bool Injection::HasAtLeastOneConstructor(Engine::ScriptedComponent* component) {
    CheckPresent(component, "component");
    // Looks at the list of methods only, so a component whose parameters cannot be injected still
    // gives true.
    return !GetConstructMethods(component->GetType()).empty();
}

void Injection::WarmUp(Engine::SceneObject* sceneObject) {
    CheckPresent(sceneObject, "sceneObject");
    for (const auto& component : sceneObject->components()) {
        // The cast only filters out components that are not scripted; the type warmed up is the
        // one the component reports for itself.
        if (dynamic_cast<Engine::ScriptedComponent*>(component.get()) != nullptr) WarmUp(component->GetType());
    }
}

void Injection::WarmUp(const Engine::Type& type) {
    const std::vector<Engine::ParameterInfo>* parameters = nullptr;
    // The result is ignored on purpose: a method that cannot be injected is no error here and is
    // reported when a pass reaches it.
    for (const Engine::MethodInfo* method : GetConstructMethods(type)) TryGetInjectableParameters(*method, parameters);
}

void Injection::WarmUp(std::span<const Engine::Type* const> types) {
    for (const Engine::Type* type : types) {
        // Checked entry by entry, so the types before a null one are already warmed up when this
        // throws.
        CheckNotNull(type, "type");
        WarmUp(*type);
    }
}

// Destroys the lists that GetConstructMethods returned by reference, so it must not run while a
// caller is still looping over one, as a resolution pass does during Inject.
void Injection::InvalidateCache() {
    Memo().injectableParameters.clear();
    Memo().constructMethods.clear();
    ArgumentsArrayPool::ForgetFreeArrays();
}

}  // namespace Kestrow::DIFramework::Resolution
