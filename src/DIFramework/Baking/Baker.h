#pragma once

#include <string_view>
#include <type_traits>

#include "DIFramework/Baking/BakedInjection.h"
#include "Engine/Core/EngineObject.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/TypeOf.h"

namespace Kestrow::DIFramework::Baking {

// Makes the baked functions from what the type registry knows: an injection
// function calls a component type's construct methods (the type's own
// first, then the inherited ones) directly with arguments from the
// resolution function, and an instantiation function calls a plain type's
// injectable constructor directly. Each call goes through the method's or
// constructor's direct-call form (MethodInfo::InvokeSupplied), made by the
// type registration from the same member pointer: no method listing, no
// parameter inspection, no argument array.
class Baker {
public:
    Baker() = delete;

    // Throws std::invalid_argument when the type is not a scripted
    // component type, has no construct method, or has an injectable
    // construct method that cannot take supplied arguments. A construct
    // method that is not injectable raises NotInjectableException when the
    // function reaches it, as the generic path does.
    static InjectionFunction InjectionFunctionFor(const Engine::Type& componentType);
    // Throws std::invalid_argument when the type is abstract, an engine-object
    // type, or has no injectable constructor that can take supplied arguments.
    static PocoInstantiationFunction InstantiationFunctionFor(const Engine::Type& type);

    template <class T>
    static void BakeInjection() {
        static_assert(std::is_base_of_v<Engine::ScriptedComponent, T>, "injection is baked for scripted components");
        BakedInjection::Bake(Engine::TypeOf<T>(), InjectionFunctionFor(Engine::TypeOf<T>()));
    }
    template <class P>
    static void BakeInstantiation() {
        static_assert(!std::is_base_of_v<Engine::EngineObject, P> && !std::is_abstract_v<P>,
                      "instantiation is baked for concrete plain types");
        BakedInjection::Bake(Engine::TypeOf<P>(), InstantiationFunctionFor(Engine::TypeOf<P>()));
    }

    // Bakes every registered type whose full name starts with the prefix
    // ("Core." for the game): an injection function for each concrete
    // scripted component type with construct methods, an instantiation
    // function for each concrete plain type with an injectable constructor.
    // Types that cannot be baked keep the generic path. Returns the number of
    // functions baked.
    static int BakeRegisteredTypes(std::string_view fullNamePrefix);

    static bool CanBakeInjection(const Engine::Type& type);
    static bool CanBakeInstantiation(const Engine::Type& type);
};

}  // namespace Kestrow::DIFramework::Baking
