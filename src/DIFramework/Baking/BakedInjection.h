#pragma once

#include <cstdint>
#include <memory>

#include "DIFramework/Baking/BakingFunctions.h"

namespace Kestrow::DIFramework::Baking {

// The registry of baked functions: per concrete component type an injection
// function that calls its construct methods directly, and per plain type an
// instantiation function that calls its injectable constructor directly.
// The framework consults it before the generic path whenever DiSettings say
// baked data is in use; lookups are by exact type. Both maps start empty and
// live for the whole run. Main thread only.
class BakedInjection {
public:
    BakedInjection() = delete;

    // Stores the function under `type`, replacing an earlier one. Throws
    // std::invalid_argument when the function is empty.
    static void Bake(const Engine::Type& type, InjectionFunction injectionFunction);
    // Stores the function under `type`, replacing an earlier one. Throws
    // std::invalid_argument "Type {0} is abstract and thus cannot be
    // instantiated." for an abstract type (before looking at the function),
    // and when the function is empty.
    static void Bake(const Engine::Type& type, PocoInstantiationFunction instantiationFunction);

    // Calls the function stored under the component's concrete type, if any.
    // Errors of the resolution function propagate. Throws
    // std::invalid_argument when the component is absent or the resolution
    // function empty.
    static bool TryInject(Engine::ScriptedComponent* component, const ResolutionFunction& resolutionFunction);
    // The result of the function stored under `type`, if any; otherwise
    // `instance` is empty. Throws std::invalid_argument when the resolution
    // function is empty.
    static bool TryInstantiate(const Engine::Type& type, const PocoResolutionFunction& resolutionFunction,
                               std::unique_ptr<Engine::Object>& instance);

    static bool IsInjectionBaked(const Engine::Type& type);
    // Empties both maps.
    static void Clear();
    // Counts the calls of Bake and Clear, so that a caller can tell whether the maps changed since
    // it last looked.
    static std::uint64_t Changes();
    static int BakedInjectionFunctionsCount();
    static int BakedPocoInstantiationFunctionsCount();
};

}  // namespace Kestrow::DIFramework::Baking
