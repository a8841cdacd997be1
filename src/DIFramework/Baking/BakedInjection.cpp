/*
 * Keeps two maps from type to baked function, one for injecting components and one for creating
 * plain objects, in a single registry shared by all the static methods. Bake fills them, TryInject
 * and TryInstantiate run what they find or return false so that the caller can take another path.
 * Injection lookups go through a one-entry cache, which has to be dropped whenever the injection
 * map changes.
 */
#include "DIFramework/Baking/BakedInjection.h"

#include <stdexcept>
#include <unordered_map>

#include "DIFramework/ArgumentErrors.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Type.h"

namespace Kestrow::DIFramework::Baking {

namespace {

struct Registry {
    std::unordered_map<const Engine::Type*, InjectionFunction> bakedInjectionFunctions;
    std::unordered_map<const Engine::Type*, PocoInstantiationFunction> bakedPocoInstantiationFunctions;
    // The last injection lookup: a pass meets the same type many times in a
    // row (the rows of a level), and asks twice per component (is it
    // affected, then inject).
    const Engine::Type* lastType = nullptr;
    // Points into the injection map, or is null when lastType has no function: misses are
    // remembered too.
    const InjectionFunction* lastFunction = nullptr;
    std::uint64_t changes = 0;

    const InjectionFunction* FindInjection(const Engine::Type& type) {
        // lastType starts null and no type has a null address, so the first lookup reaches the
        // map.
        if (&type != lastType) {
            const auto found = bakedInjectionFunctions.find(&type);
            lastFunction = found == bakedInjectionFunctions.end() ? nullptr : &found->second;
            lastType = &type;
        }
        return lastFunction;
    }
    void ForgetLastLookup() {
        lastType = nullptr;
        lastFunction = nullptr;
    }
};

// Built on first use, so a Bake during static initialization already finds it ready.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

void BakedInjection::Bake(const Engine::Type& type, InjectionFunction injectionFunction) {
    // Counted before the checks, so a call that throws moves the counter too.
    ++TheRegistry().changes;
    CheckNotEmpty(injectionFunction, "injectionFunction");
    TheRegistry().bakedInjectionFunctions.insert_or_assign(&type, std::move(injectionFunction));
    // Without this a remembered miss would outlive the bake: IsInjectionBaked(T) returns false, T
    // is baked, and TryInject would still find nothing.
    TheRegistry().ForgetLastLookup();
}

void BakedInjection::Bake(const Engine::Type& type, PocoInstantiationFunction instantiationFunction) {
    ++TheRegistry().changes;
    if (type.IsAbstract()) {
        throw std::invalid_argument("Type " + Engine::TextForm(type) + " is abstract and thus cannot be instantiated.");
    }
    CheckNotEmpty(instantiationFunction, "instantiationFunction");
    // The cache covers injection functions only, so it can stay.
    TheRegistry().bakedPocoInstantiationFunctions.insert_or_assign(&type, std::move(instantiationFunction));
}

bool BakedInjection::TryInject(Engine::ScriptedComponent* component, const ResolutionFunction& resolutionFunction) {
    CheckPresent(component, "component");
    CheckNotEmpty(resolutionFunction, "resolutionFunction");
    // Nested lookups during the call may move the cache on, but this local pointer keeps its
    // target because map elements stay in place. The resolution function must not rebake this type
    // or call Clear, as that would replace or destroy the running function.
    const InjectionFunction* function = TheRegistry().FindInjection(component->GetType());
    if (function == nullptr) return false;
    (*function)(*component, resolutionFunction);
    return true;
}

bool BakedInjection::TryInstantiate(const Engine::Type& type, const PocoResolutionFunction& resolutionFunction,
                                    std::unique_ptr<Engine::Object>& instance) {
    CheckNotEmpty(resolutionFunction, "resolutionFunction");
    const auto& functions = TheRegistry().bakedPocoInstantiationFunctions;
    const auto found = functions.find(&type);
    if (found == functions.end()) {
        instance.reset();
        return false;
    }
    // If the function throws, instance keeps its previous content.
    instance = found->second(resolutionFunction);
    return true;
}

bool BakedInjection::IsInjectionBaked(const Engine::Type& type) {
    return TheRegistry().FindInjection(type) != nullptr;
}

void BakedInjection::Clear() {
    ++TheRegistry().changes;
    TheRegistry().bakedInjectionFunctions.clear();
    TheRegistry().ForgetLastLookup();
    TheRegistry().bakedPocoInstantiationFunctions.clear();
}

// Compare for equality only: two bakes and a Clear give 3, although the maps are empty.
std::uint64_t BakedInjection::Changes() { return TheRegistry().changes; }

int BakedInjection::BakedInjectionFunctionsCount() {
    return static_cast<int>(TheRegistry().bakedInjectionFunctions.size());
}

int BakedInjection::BakedPocoInstantiationFunctionsCount() {
    return static_cast<int>(TheRegistry().bakedPocoInstantiationFunctions.size());
}

}  // namespace Kestrow::DIFramework::Baking
