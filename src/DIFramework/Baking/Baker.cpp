/*
 * Turns reflection data into callable functions and stores them in BakedInjection. The bulk
 * methods share one loop over the registered types and differ only in how they select them; for
 * each selected type the loop tries injection first, then instantiation. The CanBake checks and
 * the function makers rest on the same tests, so the loop never asks for a function that would be
 * refused. All reflection work happens while baking, and the finished functions only walk what was
 * prepared.
 */
#include "DIFramework/Baking/Baker.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "DIFramework/DiSettings.h"
#include "DIFramework/Exceptions/NotInjectableException.h"
#include "DIFramework/Resolution/Injection.h"
#include "DIFramework/Resolution/PocoInjection.h"
#include "Engine/Reflection/ConstructorInfo.h"
#include "Engine/Reflection/MethodInfo.h"
#include "Engine/Reflection/Type.h"

namespace Kestrow::DIFramework::Baking {

using Resolution::Injection;
using Resolution::PocoInjection;

namespace {

// One construct method of a baked type: its direct call, or, for a method
// that cannot be injected, the name the error gives.
struct BakedMethod {
    const Engine::MethodInfo* method;
    Engine::DirectInvoker call;
    bool injectable;
};

// A method that is not injectable passes as well, since the baked function throws for it and never
// calls it. Only an injectable method without a supplied-argument form rules a type out.
bool IsBakeable(const Engine::MethodInfo& method) {
    return !Injection::AreInjectable(method.Parameters()) || method.CanInvokeSupplied();
}

// Returns null for a type that cannot be instantiated this way, which serves both as the answer
// for CanBakeInstantiation and as the error case for InstantiationFunctionFor.
const Engine::ConstructorInfo* BakeableConstructor(const Engine::Type& type) {
    if (type.IsAbstract() || type.IsInterface() || type.IsValueType() || !PocoInjection::IsPoco(type)) return nullptr;
    const Engine::ConstructorInfo* constructor = PocoInjection::FindInjectableConstructor(type);
    return constructor != nullptr && constructor->CanInvokeSupplied() ? constructor : nullptr;
}

}  // namespace

bool Baker::CanBakeInjection(const Engine::Type& type) {
    if (!type.IsScriptedComponent() || type.IsAbstract()) return false;
    const auto& methods = Injection::GetConstructMethods(type);
    // The emptiness test is needed because all_of is true for an empty list, which would give a
    // type without construct methods a function that does nothing.
    return !methods.empty() &&
           std::all_of(methods.begin(), methods.end(), [](const Engine::MethodInfo* m) { return IsBakeable(*m); });
}

bool Baker::CanBakeInstantiation(const Engine::Type& type) { return BakeableConstructor(type) != nullptr; }

InjectionFunction Baker::InjectionFunctionFor(const Engine::Type& componentType) {
    if (!CanBakeInjection(componentType)) {
        throw std::invalid_argument("Injection of " + Engine::TextForm(componentType) + " cannot be baked.");
    }
    std::vector<BakedMethod> methods;
    for (const Engine::MethodInfo* method : Injection::GetConstructMethods(componentType)) {
        // Injectability is settled here once, so the baked function only reads a flag. The order
        // of the list is the order of the calls.
        methods.push_back({method, method->Direct(), Injection::AreInjectable(method->Parameters())});
    }
    // Called only for components of exactly this type (BakedInjection looks
    // functions up by concrete type), so each direct call needs no check of
    // its target.
    return [methods = std::move(methods)](Engine::ScriptedComponent& component,
                                          const ResolutionFunction& resolutionFunction) {
        // Adds the component to each request, so the resolution function knows for whom it
        // resolves a parameter type.
        const auto argumentFor = [&](const Engine::Type& parameterType) {
            return resolutionFunction(component, parameterType);
        };
        for (const BakedMethod& baked : methods) {
            // Thrown only when its turn comes: if the second of three methods is not injectable,
            // the first has already run and the third never does.
            if (!baked.injectable) throw Exceptions::NotInjectableException(&component, baked.method->Name());
            baked.call(component, argumentFor);
        }
    };
}

PocoInstantiationFunction Baker::InstantiationFunctionFor(const Engine::Type& type) {
    const Engine::ConstructorInfo* constructor = BakeableConstructor(type);
    if (constructor == nullptr) {
        throw std::invalid_argument("Instantiation of " + Engine::TextForm(type) + " cannot be baked.");
    }
    // Captures a plain pointer, so the constructor's reflection data must outlive the function.
    // The caller owns the object it returns.
    return [constructor](const PocoResolutionFunction& resolutionFunction) {
        return std::unique_ptr<Engine::Object>(constructor->InvokeSupplied(resolutionFunction));
    };
}

namespace {

// Counts functions stored, including ones that replace an earlier bake. Three selected types, one
// with construct methods, one plain with a usable constructor and one with neither, give 2. A type
// gets at most one function.
int BakeRegisteredTypesWhere(const std::function<bool(const Engine::Type&)>& selected) {
    int baked = 0;
    for (const Engine::Type* type : Engine::Type::AllRegistered()) {
        if (!selected(*type)) continue;
        if (Baker::CanBakeInjection(*type)) {
            BakedInjection::Bake(*type, Baker::InjectionFunctionFor(*type));
            ++baked;
        } else if (Baker::CanBakeInstantiation(*type)) {
            BakedInjection::Bake(*type, Baker::InstantiationFunctionFor(*type));
            ++baked;
        }
    }
    return baked;
}

}  // namespace

// The comparison is a plain, case-sensitive prefix test, so the dot in "Core." matters: without
// it, a name starting with "CoreX" would match too. An empty prefix selects every type.
int Baker::BakeRegisteredTypes(std::string_view fullNamePrefix) {
    return BakeRegisteredTypesWhere(
        [fullNamePrefix](const Engine::Type& type) { return type.FullName().starts_with(fullNamePrefix); });
}

int Baker::BakeSelectedModules(const DiSettings& settings) {
    // The pattern is matched once per module, not once per type; types come
    // in runs of one module (each module registers its own), so the last
    // module's answer is checked before the table.
    std::unordered_map<std::string, bool> selectedModules;
    // Points at a key inside the table; this stays valid as the table grows, because unordered_map
    // does not move its elements when it rehashes.
    const std::string* lastModule = nullptr;
    bool lastSelected = false;
    return BakeRegisteredTypesWhere([&](const Engine::Type& type) {
        if (lastModule != nullptr && *lastModule == type.ModuleName()) return lastSelected;
        // A module seen before keeps its stored answer. For types from modules A, A, B, A the
        // pattern is matched twice: the second A is caught by the check above, the last one here.
        auto [at, added] = selectedModules.try_emplace(type.ModuleName(), false);
        if (added) at->second = settings.ShouldBeBaked(type.ModuleName());
        lastModule = &at->first;
        lastSelected = at->second;
        return lastSelected;
    });
}

}  // namespace Kestrow::DIFramework::Baking
