/*
 * Creates plain objects by passing looked-up values to their constructor. CreateInstance tries the
 * baked function first and falls back to reflection, using the constructor that
 * FindInjectableConstructor selects. Both ways draw the arguments from the caller's function and
 * raise the same exception when it cannot supply one. The queries about a type rest on the same
 * remembered selection, so they agree with what the reflection path does.
 */
#include "DIFramework/Resolution/PocoInjection.h"

#include <stdexcept>
#include <string>
#include <unordered_map>

#include "DIFramework/ArgumentErrors.h"
#include "DIFramework/Baking/BakedInjection.h"
#include "DIFramework/DiSettings.h"
#include "DIFramework/Exceptions/DependencyNotRegisteredException.h"
#include "DIFramework/Resolution/ArgumentsArrayPool.h"
#include "DIFramework/Resolution/Injection.h"
#include "Engine/Core/Object.h"
#include "Engine/Reflection/ConstructorInfo.h"
#include "Engine/Reflection/Type.h"

namespace Kestrow::DIFramework::Resolution {

namespace {

// ParametersCache: the injectable constructor of each type asked about, or
// nullptr when it has none.
std::unordered_map<const Engine::Type*, const Engine::ConstructorInfo*>& ParametersCache() {
    // Injection::InvalidateCache does not reach this map; its entries stay until the program ends.
    static std::unordered_map<const Engine::Type*, const Engine::ConstructorInfo*> cache;
    return cache;
}

}  // namespace

const Engine::ConstructorInfo* PocoInjection::FindInjectableConstructor(const Engine::Type& type) {
    auto& cache = ParametersCache();
    // The test is against end(), not against null, because a stored nullptr is a valid answer: the
    // type was examined and has no single match.
    if (auto found = cache.find(&type); found != cache.end()) return found->second;
    const Engine::ConstructorInfo* selected = nullptr;
    int injectableCount = 0;
    for (const Engine::ConstructorInfo& constructor : type.Constructors()) {
        // A constructor without parameters passes this test as well, since an empty list is
        // injectable. A type with both () and (A) therefore counts two and gets nullptr, while one
        // with (int) and (A) counts one and gets (A).
        if (!Injection::AreInjectable(constructor.Parameters())) continue;
        selected = &constructor;
        ++injectableCount;
    }
    // With two or more candidates `selected` merely holds the last one, so the count decides and
    // no constructor is preferred over another.
    const Engine::ConstructorInfo* answer = injectableCount == 1 ? selected : nullptr;
    cache.emplace(&type, answer);
    return answer;
}

bool PocoInjection::IsPoco(const Engine::Type& type) { return !type.IsEngineObject(); }

bool PocoInjection::IsInjectable(const Engine::Type& type) { return FindInjectableConstructor(type) != nullptr; }

bool PocoInjection::TryGetInjectableConstructorParameters(const Engine::Type& type,
                                                         const std::vector<Engine::ParameterInfo>*& parameters) {
    const Engine::ConstructorInfo* constructor = FindInjectableConstructor(type);
    parameters = constructor != nullptr ? &constructor->Parameters() : nullptr;
    return constructor != nullptr;
}

std::unique_ptr<Engine::Object> PocoInjection::CreateInstance(const Engine::Type& type,
                                                              const ResolutionFunction& resolutionFunction) {
    // Checked up front, since a type without parameters would never call the function and so never
    // show that it is empty.
    CheckNotEmpty(resolutionFunction, "resolutionFunction");
    if (std::unique_ptr<Engine::Object> baked; TryInstantiateViaBakedData(type, resolutionFunction, baked)) {
        // `baked` is a local variable, so the return moves it and ownership passes to the caller.
        return baked;
    }
    const Engine::ConstructorInfo* constructor = FindInjectableConstructor(type);
    if (constructor == nullptr) {
        throw std::invalid_argument("Type " + Engine::TextForm(type) + " does not have an injectable constructor.");
    }
    const std::vector<Engine::ParameterInfo>& parameters = constructor->Parameters();
    // Stays rented while the arguments are looked up, so a nested CreateInstance started by the
    // function gets a different array.
    RentedArguments arguments(static_cast<int>(parameters.size()));
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const Engine::Type& parameterType = parameters[i].ParameterType();
        // The function writes straight into the array's entry for this parameter.
        if (!resolutionFunction(parameterType, arguments[i])) {
            throw Exceptions::DependencyNotRegisteredException(parameterType);
        }
    }
    // The result of Invoke is wrapped at once, which makes the caller its owner.
    return std::unique_ptr<Engine::Object>(constructor->Invoke(arguments.span()));
}

bool PocoInjection::TryInstantiateViaBakedData(const Engine::Type& type, const ResolutionFunction& resolutionFunction,
                                               std::unique_ptr<Engine::Object>& instance) {
    // Cleared first, so that a false return leaves no earlier object in `instance`.
    instance.reset();
    if (!DiSettings::UsesBakedData()) return false;
    // Joins two contracts: the caller's function reports a miss by returning false, while the
    // baked code expects the object itself, so a miss has to become an exception.
    const Baking::PocoResolutionFunction resolveOrThrow = [&resolutionFunction](const Engine::Type& parameterType) {
        Engine::Object* found = nullptr;
        if (!resolutionFunction(parameterType, found)) throw Exceptions::DependencyNotRegisteredException(parameterType);
        return found;
    };
    return Baking::BakedInjection::TryInstantiate(type, resolveOrThrow, instance);
}

}  // namespace Kestrow::DIFramework::Resolution
